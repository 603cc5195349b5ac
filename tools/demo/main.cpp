// The suite's demonstration job; see demojob.h.

#include "tools/demo/demojob.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return demo::DemoJob(out, err).execute(app.arguments());
}

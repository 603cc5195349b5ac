// Presetter: writes the default stored messages.

#include "direct_messages/presetter/presetter.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream errors(stderr);
    directmessages::Presetter presetter(lumiscroll::registry::currentUser(), errors);
    return presetter.execute(QCoreApplication::arguments());
}

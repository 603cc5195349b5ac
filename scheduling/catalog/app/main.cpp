// Catalog: browses the panel model catalogue.

#include "scheduling/catalog/catalog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Catalog has no command line: not even the toolkit's own options are
    // read from it.
    char fallbackName[] = "catalog";
    char* programOnly[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int programOnlyCount = 1;
    QApplication app(programOnlyCount, programOnly);
    return catalog::run();
}

#include "common/suiteprograms.h"

#include <QCoreApplication>
#include <QDir>

namespace lumiscroll {

QString programFileName(SuiteProgram program)
{
    switch (program) {
    case SuiteProgram::Tickerpad:
        return QStringLiteral("tickerpad");
    case SuiteProgram::Folionaut:
        return QStringLiteral("folionaut");
    case SuiteProgram::Glyphor:
        return QStringLiteral("glyphor");
    case SuiteProgram::Pixelsmith:
        return QStringLiteral("pixelsmith");
    case SuiteProgram::Schedra:
        return QStringLiteral("schedra");
    case SuiteProgram::Mirage:
        return QStringLiteral("mirage");
    }
    return {};
}

QString programBesideThis(SuiteProgram program)
{
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(folder).filePath(programFileName(program));
}

} // namespace lumiscroll

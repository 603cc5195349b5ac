#pragma once
// The command-line options the measuring tools share.

#include <QCommandLineOption>

namespace measure {

// --platform NAME: the measured programs' window platform (offscreen when
// not given; xcb under Xvfb).
QCommandLineOption platformOption();
// --runs N: how many measured runs make the median.
QCommandLineOption runsOption(const QString& description, int defaultRuns);

} // namespace measure

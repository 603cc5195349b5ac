#pragma once
// Where the suite's help lives. The help file of the Windows suite becomes a
// folder of pages in the install's data folder: "help/<topic>.html" for each
// topic number, and "help/index.html" as its contents page.

#include <QString>

#include <cstdint>

namespace sendwise::core {

// installDataFolder()/help
QString helpFolder();

// The page to open for topic: its own page when it exists, else the
// contents page (topic 0 and topics without a page of their own). Empty
// when neither exists, i.e. no help is installed.
QString helpPageFor(std::int32_t topic);

} // namespace sendwise::core

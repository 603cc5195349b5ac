// Writes many settings into a registry folder, each in its own transaction,
// while another process does the same: registry_concurrent_writer FOLDER
// WRITER COUNT. It starts when a line arrives on standard input, so that the
// writers overlap, and exits 0 when every write succeeded.

#include "platform/registry/registry.h"

#include <QString>

#include <cstdio>
#include <iostream>
#include <string>

using namespace lumiscroll::registry;

namespace {

bool report(const Status& status, int i)
{
    if (!status)
        std::fprintf(stderr, "write %d failed: %s\n", i, qPrintable(status.detail()));
    return status.ok();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER WRITER COUNT\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString writer = QString::fromLocal8Bit(argv[2]);
    const int count = std::stoi(argv[3]);
    std::string go;
    std::getline(std::cin, go);

    Store store(folder);
    const Key root = store.rootKey(Root::CurrentUser);
    const QString stress = QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\Stress");
    for (int i = 0; i < count; ++i) {
        // Both writers make the same item keys and write into the same key.
        const Result<Key> item = root.openSubkey(stress + QStringLiteral("\\Item%1").arg(i), OpenMode::Create);
        if (!report(item.ok() ? Status() : item.status(), i))
            return 1;
        if (!report(item->writeInt32(QStringLiteral("Writer") + writer, i), i))
            return 1;
        const Result<Key> shared = root.openSubkey(stress);
        if (!report(shared.ok() ? Status() : shared.status(), i))
            return 1;
        if (!report(shared->writeString(QStringLiteral("W%1_%2").arg(writer).arg(i), QString::number(i)), i))
            return 1;
    }
    return 0;
}

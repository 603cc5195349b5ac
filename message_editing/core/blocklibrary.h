#pragma once
// The effect macro library's block functions as the editors' row and page
// commands call them, one set per document kind, so that the commands run
// alike over shot blocks and pages and a test can stand in for the dialogs.

#include "common/errorproc.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace messageediting {

// What every call that may show a message gets.
struct MessageContext {
    bool reportErrorMode = false;
    std::int32_t errorShowTime = 0;
    std::int32_t language = 0;
    lumiscroll::ErrorProc onError;
};

class BlockLibrary {
public:
    virtual ~BlockLibrary() = default;
    // The default block (or page) of a type into list.
    virtual std::int32_t createDefault(std::int32_t type, QStringList& list, const MessageContext& context) = 0;
    // strings go in front of block (page) position; strings receives the
    // lines that stood there, which leave the file when cut is set.
    virtual std::int32_t insert(QStringList& strings, const QString& workingFile, bool cut, std::int32_t position,
                                const MessageContext& context) = 0;
    // The parameter dialog of block (page) position; 1 when it was rewritten.
    virtual std::int32_t edit(std::int32_t panelCode, const QString& workingFile, std::int32_t position,
                              bool newFlag, const MessageContext& context) = 0;
};

// The shot editor's: blocks of a shot data part, and its two lists.
class ShotBlockLibrary : public BlockLibrary {
public:
    // The block names (padded with "->" rows) and the text rows.
    virtual std::int32_t openShotUserData(const QString& workingFile, QStringList& macroList, QStringList& textList,
                                          const MessageContext& context) = 0;
    // The number of the block a row of the macro list belongs to.
    virtual std::int32_t getMacroIndex(const QStringList& items, std::int32_t row, std::int32_t& macroNo,
                                       const MessageContext& context) = 0;
};

// The exports of the library's core (this one and EffectraPageBlocks); the
// edit, which shows a dialog, comes from the library's windows (the editors'
// window shell).
class EffectraShotBlocks : public ShotBlockLibrary {
public:
    std::int32_t createDefault(std::int32_t type, QStringList& list, const MessageContext& context) override;
    std::int32_t insert(QStringList& strings, const QString& workingFile, bool cut, std::int32_t position,
                        const MessageContext& context) override;
    std::int32_t openShotUserData(const QString& workingFile, QStringList& macroList, QStringList& textList,
                                  const MessageContext& context) override;
    std::int32_t getMacroIndex(const QStringList& items, std::int32_t row, std::int32_t& macroNo,
                               const MessageContext& context) override;
};

// The page editor's: pages of a page data part, their list and their
// settings in words.
class PageBlockLibrary : public BlockLibrary {
public:
    // One user name per page.
    virtual std::int32_t openMLShotUserData(const QString& workingFile, QStringList& pageList,
                                            const MessageContext& context) = 0;
    // Page pageNo's type, the type's name, its settings in words for a view
    // of rows rows, and its texts.
    virtual std::int32_t getMLMacroUserParam(const QString& workingFile, std::int32_t pageNo, std::int32_t& pageType,
                                             QString& name, QStringList& settings, QStringList& texts,
                                             std::int32_t rows, const MessageContext& context) = 0;
};

class EffectraPageBlocks : public PageBlockLibrary {
public:
    std::int32_t createDefault(std::int32_t type, QStringList& list, const MessageContext& context) override;
    std::int32_t insert(QStringList& strings, const QString& workingFile, bool cut, std::int32_t position,
                        const MessageContext& context) override;
    std::int32_t openMLShotUserData(const QString& workingFile, QStringList& pageList,
                                    const MessageContext& context) override;
    std::int32_t getMLMacroUserParam(const QString& workingFile, std::int32_t pageNo, std::int32_t& pageType,
                                     QString& name, QStringList& settings, QStringList& texts, std::int32_t rows,
                                     const MessageContext& context) override;
};

} // namespace messageediting

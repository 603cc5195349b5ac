#pragma once
// The failures of opening a message document. The open routine raises one of
// these for a reader's result and catches it itself: the window shows the
// code (never the text) through the error display and the document is reset.

#include "message_editing/core/workingfiles.h"

#include "common/language.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <memory>

namespace messageediting {

class DocumentOpenError : public std::exception {
public:
    DocumentOpenError(std::int32_t code, QString english, QString slovak);
    std::int32_t code() const { return m_code; }
    QString text(lumiscroll::Language language) const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    std::int32_t m_code;
    QString m_english;
    QString m_slovak;
    QByteArray m_what;
};

// The code a time plan's unknown panel code is shown with.
inline constexpr std::int32_t kUnknownTimePlanPanel = 69;

// Named as the programs name them; the program decides the texts where the
// shot and page editors differ.
class EUnSpecificError : public DocumentOpenError {
public:
    explicit EUnSpecificError(EditorProgram program);
};
class EShotFileNotFound : public DocumentOpenError {
public:
    EShotFileNotFound();
};
class EFileIsDamaged : public DocumentOpenError {
public:
    explicit EFileIsDamaged(EditorProgram program);
};
class EUncorrectShotFileVersion : public DocumentOpenError {
public:
    explicit EUncorrectShotFileVersion(EditorProgram program);
};
class ETooOldShotFileVersion : public DocumentOpenError {
public:
    ETooOldShotFileVersion();
};
class EUncorrectPanelCodeInShotFile : public DocumentOpenError {
public:
    // fromHead: the head reader refused the code; otherwise the model table
    // does not know it.
    explicit EUncorrectPanelCodeInShotFile(bool fromHead);
};
class EShotStartIDNotFound : public DocumentOpenError {
public:
    EShotStartIDNotFound();
};
class EMLShotFileNotFound : public DocumentOpenError {
public:
    EMLShotFileNotFound();
};
class EBrickArrayMarkNotFound : public DocumentOpenError {
public:
    EBrickArrayMarkNotFound();
};
class EDataArrayMarkNotFound : public DocumentOpenError {
public:
    EDataArrayMarkNotFound();
};
class EUncorrectBricksArray : public DocumentOpenError {
public:
    EUncorrectBricksArray();
};
class EUncorrectPanelCodeInMLShotFile : public DocumentOpenError {
public:
    EUncorrectPanelCodeInMLShotFile();
};
class EMLShotStartIDNotFound : public DocumentOpenError {
public:
    EMLShotStartIDNotFound();
};

// The time plan builder's.
class ETimePlanFileNotFound : public DocumentOpenError {
public:
    ETimePlanFileNotFound();
};
class EUncorrectTimePlanFileVersion : public DocumentOpenError {
public:
    EUncorrectTimePlanFileVersion();
};
class ETooOldTimePlanFileVersion : public DocumentOpenError {
public:
    ETooOldTimePlanFileVersion();
};
class EUncorrectPanelCodeInTimePlanFile : public DocumentOpenError {
public:
    EUncorrectPanelCodeInTimePlanFile();
};

// True for the head readers' results that the program's open routine treats
// as failures; any other nonzero result lets the open go on.
bool isHeadFailure(EditorProgram program, std::int32_t code);

// Throws the class a program declares for a head reader's or the working
// file's result code; returns for 0 and for every code the program does not
// treat as a failure.
void raiseForResult(EditorProgram program, std::int32_t code);

} // namespace messageediting

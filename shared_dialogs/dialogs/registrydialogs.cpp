// SetCommunicateOption and EditPanelRegistry: the settings dialogs.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/choiceitems.h"
#include "shared_dialogs/core/communicatesettings.h"
#include "shared_dialogs/core/panelregistryeditor.h"
#include "shared_dialogs/dialogs/communicateform.h"
#include "shared_dialogs/dialogs/errorprocs.h"
#include "shared_dialogs/dialogs/guidisplay.h"
#include "shared_dialogs/dialogs/panelregistryform.h"

#include "wirelink/wirelink.h"

namespace sendwise {
namespace {

// Turns the root named by the caller into a key of the standard store, which both dialogs build
// their registry objects on.
lumiscroll::registry::Key rootKey(RegistryRoot root)
{
    return lumiscroll::registry::Store::standard().rootKey(root);
}

// Asks Wirelink for all properties of the panel and keeps just one. multiLine starts as false, so
// a panel for which the call sets nothing counts as having a single row.
bool isMultiRow(int32_t panelCode)
{
    QString model;
    int32_t colorMode = 0, colorSet = 0, brightness = 0, modul = 0, series = 0, rows = 0, columns = 0, spare = 0;
    bool family = false, threeShot = false, multiLine = false, spare1 = false, spare2 = false, spare3 = false;
    // The results are matched by position alone, and many share a type, so two swapped arguments
    // would still compile.
    wirelink::GetPanelProperties(panelCode, model, colorMode, colorSet, brightness, modul, series, rows, columns,
                                 spare, family, threeShot, multiLine, spare1, spare2, spare3, SendErrorProc);
    return multiLine;
}

} // namespace

// Registry and ports are read inside the lambda, on the GUI thread, so without a widget
// application neither is touched and only the log line is written. The call returns 0 whichever
// way the dialog ends, and ErrorCode and ErrorText keep the caller's values. Errors from the port
// check go to SendErrorProc, not to OnError.
int32_t SetCommunicateOption(RegistryRoot RegRoot, const QString& CommunicateKey, const QString& CommunPath,
                             int32_t PanelCode, int32_t NameOnlyMode, RegistryRoot PanelRegRoot,
                             const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                             const QString& PanelValuePrefix, const QString& DefaultLogFileName,
                             int32_t& ErrorCode, QString& ErrorText, ErrorReserved /*ErrorReserved*/,
                             int32_t Language, const ErrorProc& OnError)
{
    (void)CommunPath;
    (void)ErrorCode;
    (void)ErrorText;
    (void)OnError;
    showOnGuiThread(
        [&] {
            const core::PanelRegistry panels(rootKey(PanelRegRoot), PanelRegistryKey, PanelKeyPrefix,
                                             PanelValuePrefix);
            core::CommunicateSetup setup;
            setup.ports = core::openablePorts(PanelCode, SendErrorProc);
            setup.panelNames = panels.names(true);
            // Any value but 0 turns the mode on.
            setup.nameOnly = NameOnlyMode != 0;
            // The suggested log file is kept only if its folder exists; otherwise the form starts
            // with an empty default.
            setup.defaultLogFileName = core::logFolderExists(DefaultLogFileName) ? DefaultLogFileName : QString();
            CommunicateForm form(
                core::CommunicateSettings(core::CommunicateRegistry(rootKey(RegRoot), CommunicateKey), setup),
                Language);
            form.exec();
        },
        QStringLiteral("Communicate options: no window can be shown"));
    return 0;
}

// Works like SetCommunicateOption(): the lambda gathers the data and runs the form while the
// caller waits, and the result is 0 in every case. The captured references stay valid for that
// reason.
int32_t EditPanelRegistry(RegistryRoot RegRoot, const QString& PanelRegistryKey, const QString& PanelKeyPrefix,
                          const QString& PanelValuePrefix, int32_t& MaxPanels, bool StopAtGap, int32_t PanelCode,
                          int32_t Reserved, const QString& CurrentName, int32_t& ErrorCode, QString& ErrorText,
                          ErrorReserved /*ErrorReserved*/, int32_t Language, const ErrorProc& OnError)
{
    (void)MaxPanels; // the dialog always shows indexes 0 to 99
    (void)Reserved;
    (void)ErrorCode;
    (void)ErrorText;
    (void)OnError;
    showOnGuiThread(
        [&] {
            // The values fill the members of Setup in their declared order. isMultiRow() decides
            // here, once, whether the form shows its row grid.
            core::PanelRegistryEditor::Setup setup{
                core::PanelRegistry(rootKey(RegRoot), PanelRegistryKey, PanelKeyPrefix, PanelValuePrefix),
                StopAtGap, isMultiRow(PanelCode), core::openablePorts(PanelCode, SendErrorProc), CurrentName};
            // The setup is moved into the editor and the editor into the form, so setup must not
            // be read after this line.
            PanelRegistryForm form(core::PanelRegistryEditor(std::move(setup)), Language);
            // The form's done() has the editor write the new order before exec() returns, so
            // nothing is left to save here.
            form.exec();
        },
        QStringLiteral("Panel Registry: no window can be shown"));
    return 0;
}

} // namespace sendwise

/*
 * Gives tests a registry store in which communication options and panels are set up with one call
 * each. The values go through the same registry classes that the dialogs' core offers, so the
 * tests need not know how an option is laid out in the store. Options default to the shot editor's
 * key, and another key can be passed. Tests must write their options before they load a state from
 * them.
 */
#pragma once
// A registry store of the test's own with short ways to set a program's
// communication options and to register panels.

#include "platform/registry/tests/registrytestsupport.h"
#include "shared_dialogs/core/communicateoptions.h"
#include "shared_dialogs/core/panelregistry.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace messageediting::test {

inline const QString kTickerpadCommunicate =
    QStringLiteral("\\SOFTWARE\\Blenstad\\Lumiscroll\\3.25\\Tickerpad\\3.25\\Communicate");

class CommunicationFixture : public lumiscroll::registry::test::StoreTest {
protected:
    void setOption(sendwise::core::CommunicateOption option, std::int32_t value,
                   const QString& key = kTickerpadCommunicate)
    {
        const auto& spec = sendwise::core::optionSpec(option);
        const sendwise::core::CommunicateRegistry options(hkcu, key);
        // The group is made ready before its value is written. A failed assertion leaves only this
        // helper, so the test itself runs on after reporting it.
        ASSERT_TRUE(options.ensureCurrent(spec.group).ok());
        ASSERT_TRUE(options.writeNumber(spec.group, QString::fromUtf16(spec.valueName), value).ok());
    }
    // The type of the value picks the overload, number or text, and must suit the option.
    void setOption(sendwise::core::CommunicateOption option, const QString& value,
                   const QString& key = kTickerpadCommunicate)
    {
        const auto& spec = sendwise::core::optionSpec(option);
        const sendwise::core::CommunicateRegistry options(hkcu, key);
        ASSERT_TRUE(options.ensureCurrent(spec.group).ok());
        ASSERT_TRUE(options.writeText(spec.group, QString::fromUtf16(spec.valueName), value).ok());
    }
    // Selection by port and address (0) or by registered panel name (1).
    void choosePanelBy(std::int32_t mode)
    {
        setOption(sendwise::core::CommunicateOption::DfltPortRequestMode, mode);
    }
    // Panels are kept under the suite's shared reference, not under a program's key. The index is
    // the panel's place in the registry; tests number from 0 without gaps, because reading may
    // stop at a gap.
    void registerPanel(int index, const QString& name, const QString& port, std::int32_t address,
                       const QStringList& rows = sendwise::core::defaultRowAddresses())
    {
        const sendwise::core::PanelRegistry panels(hkcu, sendwise::core::standardPanelRegistryRef());
        ASSERT_TRUE(panels.write(index, {name, port, address, rows}).ok());
    }
};

} // namespace messageediting::test

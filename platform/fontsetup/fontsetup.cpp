#include "platform/fontsetup/fontsetup.h"

#include <fontconfig/fontconfig.h>

namespace lumiscroll::fontsetup {

FontSetUp::FontSetUp()
    : m_reader([] {
          // A configuration that cannot be read is the toolkit's to report
          // when it asks for it itself.
          static_cast<void>(FcInit());
      })
{
}

void FontSetUp::waitUntilRead()
{
    if (m_reader.joinable())
        m_reader.join();
}

FontSetUp::~FontSetUp()
{
    waitUntilRead();
}

} // namespace lumiscroll::fontsetup

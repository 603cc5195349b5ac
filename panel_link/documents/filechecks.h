#pragma once
// Whether a document fits the panel it is meant for. The check* functions
// read the document's head and record a failing code in the progress state
// with the file's path as the first detail; the *Fit functions judge a head
// already read.

#include "panel_link/documents/heads.h"

#include "common/panelcode.h"

#include <cstdint>

namespace wirelink::documents {

// With rowMode the picture's own code is first reduced to one row of it.
std::int32_t pictureFit(const PictureHead& head, lumiscroll::PanelCode panelCode, bool rowMode);
std::int32_t fontFit(const FontHead& head, lumiscroll::PanelCode panelCode);
std::int32_t shotFit(lumiscroll::PanelCode shotCode, lumiscroll::PanelCode panelCode);
std::int32_t timePlanFit(lumiscroll::PanelCode planCode, lumiscroll::PanelCode panelCode);

std::int32_t checkPicture(const QString& fileName, lumiscroll::PanelCode panelCode, bool rowMode);
std::int32_t checkFont(const QString& fileName, lumiscroll::PanelCode panelCode);
std::int32_t checkShot(const QString& fileName, lumiscroll::PanelCode panelCode);
std::int32_t checkTimePlan(const QString& fileName, lumiscroll::PanelCode panelCode);

// Records a failing code (anything but 0) with the file as the first detail
// and passes the code on.
std::int32_t recordFileResult(std::int32_t code, const QString& fileName);

} // namespace wirelink::documents

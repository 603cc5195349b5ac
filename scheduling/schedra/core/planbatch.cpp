/*
 * Discards the caller's brick slots for fresh ones that hold just the plan's path; values such as
 * the port pass through.
 */
#include "scheduling/schedra/core/planbatch.h"

#include "common/language.h"

namespace schedra {

messageediting::SendAllParams timePlanBatchParams(const QString& plan, messageediting::SendAllParams params)
{
    params.Bricks = sendwise::core::BrickSlots{};
    params.Bricks.TimePlanPath = plan;
    params.Language = static_cast<std::int32_t>(lumiscroll::Language::English);
    return params;
}

} // namespace schedra

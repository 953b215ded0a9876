/*
 * Words the message for a wristapp that is absent or not recognised; the caller's read flag alone
 * decides which, without touching the file.
 */
#include "cli/NoWristappText.h"
#include "cli/Arguments.h"
#include "wristapp/FindMarker.h"

namespace kalivo::cli {

std::string NoWristappText(const std::filesystem::path& wristapp, bool read)
{
    if (!read)
        return "nothing was patched: there is no wristapp at " + Quoted(wristapp);
    return "nothing was patched: " + Quoted(wristapp) + " is no wristapp, as it holds no version block after \"" +
           std::string(kMarkerVersion) + "\"";
}

} // namespace kalivo::cli

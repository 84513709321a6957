// Brings an old save up to the present format. It needs the catalogue.
#pragma once

namespace lexivo::GameDataUpdater {

void CheckGameDataVersionUpdate();

}  // namespace lexivo::GameDataUpdater

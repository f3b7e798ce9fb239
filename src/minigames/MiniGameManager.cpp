/*
 * Removes the stored entry without touching the records in memory, and replaces a best score only
 * when it is beaten.
 */
#include "minigames/MiniGameManager.h"

#include "framework/UserPrefs.h"

namespace tuvo {

void MiniGameManager::ClearPrefs() { UserPrefs::Remove("MiniGameManager.Info"); }

bool MiniGameManager::SaveTopScore(int game, int score) {
    if (score <= GetTopScore(game)) return false;
    m_records[game].Score = score;
    return true;
}

}  // namespace tuvo

/*
 * Picks a set of layout values from the physical screen size at creation, moves the frame to suit
 * it, and copies one level of that set onto the grid. A delayed second pass overwrites the grid's
 * values when the simple version is on, and puts itself off while a weapon is being dragged. The
 * two passes share currSettings and DeviceType, so the device choice has to come before either of
 * them.
 */
#include "game/board/grid/map_settings.h"

#include <cmath>
#include <cstdio>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minion.h"
#include "game/board/locks/unlock_cell_for_video.h"
#include "game/config/simple_version.h"

namespace {

constexpr int kTabletHiddenCell = 15;

// Moves the top edge of a rectangle and keeps its bottom edge.
void SetTopOffset(engine::RectTransform& t, float top) {
  // The bottom edge must be read before the height changes. With y 100, height 200 and pivot 0.5
  // the bottom is 0; a new top of 150 gives height 150 and y 75, and the bottom is still 0.
  const float bottom = t.anchoredPosition.y - t.sizeDelta.y * t.pivot.y;
  t.sizeDelta.y = top - bottom;
  t.anchoredPosition.y = bottom + t.sizeDelta.y * t.pivot.y;
}

template <class T>
bool HasLevel(const std::vector<T>& list, int level) {
  return level >= 0 && level < static_cast<int>(list.size());
}

}  // namespace

void MapSettings::OnAttached() {
  if (!gameObject()->isTemplate()) instance_ = this;
}

void MapSettings::Awake() {
  // The locked cells live on the board's own object.
  if (!unlockCellForVideo) unlockCellForVideo = GetComponent<UnlockCellForVideo>();
  ChooseDeviceLayout();
}

void MapSettings::Start() {
  Invoke("CheckSimpleVersionSettings", 1, [this] { CheckSimpleVersionSettings(); });
}

float MapSettings::DeviceDiagonalSizeInInches() {
  const float dpi = engine::Screen::dpi;
  // Without a usable dpi the size is unknown; 0 avoids the division and makes the device count as
  // a phone.
  if (dpi <= 0) return 0;
  const float w = engine::Screen::width / dpi;
  const float h = engine::Screen::height / dpi;
  // A 1200 by 1920 screen at 320 dpi measures 3.75 by 6 inches, a diagonal of about 7.1, which is
  // over the 6.5 limit and so a tablet.
  return std::sqrt(w * w + h * h);
}

void MapSettings::ChooseDeviceLayout() {
  if (DeviceDiagonalSizeInInches() > kTabletDiagonalInches) {
    DeviceType = ::DeviceType::Tablet;
    currSettings = &Tablet;
  } else {
    DeviceType = ::DeviceType::Phone;
    currSettings = &Phone;
  }
  if (OnTabletSet()) {
    if (Map* map = Map::Instance()) {
      if (Cell* last = map->CellAt(kTabletHiddenCell)) {
        // Hiding the cell does not take it out of the free-cell searches, which read IsEmpty, so
        // the flag is cleared as well.
        last->IsEmpty = false;
        last->gameObject()->SetActive(false);
      }
    }
    MoveTabletFrame();
  } else if (currSettings == &iPhone && mapRT) {
    engine::RectTransform& t = mapRT->transform();
    t.SetAnchors({0, 0.1825129f}, {1, 0.726f});
    t.anchoredPosition = {0, 0};
    t.sizeDelta = {0, 0};
  }
}

// The helper and button offsets are added to their current positions, so a second call would shift
// them again. Awake() runs this once.
void MapSettings::MoveTabletFrame() {
  if (mapRT) {
    mapRT->transform().anchoredPosition = {0, -10};
    // Must follow the move above, because the bottom edge that stays fixed is worked out from the
    // new position.
    SetTopOffset(mapRT->transform(), -35);
  }
  if (levelUpFingerHelperRT) levelUpFingerHelperRT->transform().anchoredPosition.y -= 30;
  if (removeAdsButtonRT) {
    engine::RectTransform& t = removeAdsButtonRT->transform();
    t.anchoredPosition += {-12, 35};
    t.localScale = {0.75f, 0.75f};
  }
}

void MapSettings::ApplyMapSettings(int level) {
  if (!grid || !currSettings) return;
  const DeviceSettings& s = *currSettings;
  // The lists are separate and may differ in length, so each one is checked for this level before
  // the grid is touched. A gap leaves the old layout whole instead of half replaced.
  if (!HasLevel(s.CellSize, level) || !HasLevel(s.PaddingLeft, level) || !HasLevel(s.PaddingTop, level) ||
      !HasLevel(s.Spacing, level) || !HasLevel(s.ConstraightCount, level)) {
    engine::Log::Error("MapSettings: no board layout for level " + std::to_string(level));
    return;
  }
  grid->SetEnabled(true);
  grid->cellSize = s.CellSize[level];
  grid->paddingLeft = static_cast<float>(s.PaddingLeft[level]);
  grid->paddingTop = static_cast<float>(s.PaddingTop[level]);
  grid->spacing = s.Spacing[level];
  grid->constraintCount = s.ConstraightCount[level];
  if (currSettings == &Phone && !Configuration::SimpleVersion::IsEnabled()) grid->transform().anchoredPosition = {0, 5};
}

float MapSettings::GetCrateScale(int) const { return 0.3f; }

float MapSettings::GetMinionScale(int) const { return 0.28f; }

void MapSettings::CheckSimpleVersionSettings() {
  if (!grid) return;
  // A lifted weapon keeps the grid's layout off; laying the cells out now would move the drop target
  // under the player's finger. Look again once the weapon is put down.
  if (Minion::itemBeingDragged) {
    Invoke("CheckSimpleVersionSettings", kRecheckWhileDragging, [this] { CheckSimpleVersionSettings(); });
    return;
  }
  grid->SetEnabled(true);
  if (Configuration::SimpleVersion::IsEnabled()) {
    if (DeviceType == ::DeviceType::Tablet || DeviceType == ::DeviceType::iPad) {
      SetSimpleVersionMapTablet(*grid);
      if (Map* map = Map::Instance()) {
        if (Cell* last = map->CellAt(kTabletHiddenCell)) {
          // Gives back the cell that ChooseDeviceLayout() took off the board, so spawns can use it
          // again.
          last->IsEmpty = true;
          last->gameObject()->SetActive(true);
        }
      }
      if (UnlockCellForVideo* locks = unlockCellForVideo.get()) {
        locks->MakeLockedCellsSmaller();
        if (engine::GameObject* fourth = locks->lockedCells.back().get()) fourth->SetActive(false);
      }
    } else {
      SetSimpleVersionMapPhone(*grid);
      const float aspect = engine::Screen::height > 0 ? float(engine::Screen::width) / engine::Screen::height : 0;
      if (debugText) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", aspect);
        debugText->text = std::string("aspect: ") + text;
      }
      // Tall screens get the grid 7 units lower: 1080 by 1920 has an aspect of 0.5625 and is
      // moved, while 3 by 4 has 0.75 and is not.
      if (aspect > 0.45f && aspect < 0.57f) grid->transform().anchoredPosition.y -= 7;
    }
  }
  grid->gameObject()->SetActive(true);
}

void MapSettings::CheckSimpleVersionSettingsWithDelay() {
  // The layout stays off until CheckSimpleVersionSettings() turns it on again, which a drag can
  // put off further.
  if (grid) grid->SetEnabled(false);
  Invoke("CheckSimpleVersionSettings", 0.5f, [this] { CheckSimpleVersionSettings(); });
}

void MapSettings::SetSimpleVersionMapPhone(engine::GridLayoutGroup& g) {
  g.cellSize = {125, 127.68f};
  g.paddingLeft = 7;
  g.paddingTop = -7;
  // Negative spacing makes neighbours overlap: the columns are 125 - 12 = 113 apart and the rows
  // 127.68 - 10 = 117.68.
  g.spacing = {-12, -10};
}

// Unlike the phone values, these leave paddingLeft as it was.
void MapSettings::SetSimpleVersionMapTablet(engine::GridLayoutGroup& g) {
  g.cellSize = {101.5f, 112.1f};
  g.paddingTop = 10;
  g.spacing = {-7.4f, -12};
}

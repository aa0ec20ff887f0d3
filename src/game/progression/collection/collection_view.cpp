/*
 * Builds the collection screen, the details window, the side button and the experience marker
 * once, and wires them to four components that share one holder object. The category panels start
 * without tiles: BuildCollection leaves a makeTile function in ItemsCollection, which calls it
 * when a category is opened and a reached tier has no tile yet. BuildTile then creates the nodes
 * and stores references to them in an Item, whose Setup fills in the values. The components have
 * to exist before the helper functions run, because those write their nodes straight into the
 * components' fields.
 */
#include "game/progression/collection/collection_view.h"

#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "game/board/hud/ui_manager.h"
#include "game/progression/collection/auto_scroll.h"
#include "game/progression/collection/details_view.h"
#include "game/progression/collection/item.h"
#include "game/progression/collection/items_collection.h"
#include "game/progression/collection/minions_collection.h"
#include "game/ui/side_buttons.h"
#include "game/ui/ui_kit.h"

using engine::Color;
using engine::GameObject;
using MinionsCollection::ItemsCollection;

namespace {

const Color kGold = Color::Rgb(255, 214, 64);
const Color kTeal = Color::Rgb(120, 240, 220);
// Three tiles a row, one row every 175 units, as the automatic scroll expects.
constexpr ui::Vec2 kTileSize{200, 165};
// The tile height of 165 plus this spacing of 10 gives the 175 units of AutoScroll::kRowHeight, so
// a change to either has to be carried over there. Across, 3 * 200 + 2 * 10 = 620 units fit into
// the content width of 640.
constexpr ui::Vec2 kTileSpacing{10, 10};
// Indexed by category, so the order must match the panels and contents arrays. The names serve
// both as button captions and as parts of node names.
constexpr std::array<const char*, MinionsCollection::kCategoryCount> kCategoryNames{"NORMAL", "BRONZE", "SILVER",
                                                                                    "GOLD", "DIAMOND"};

// Takes no hits, so a picture laid over a tile or button leaves the click to what lies beneath. As
// the aspect is preserved, size is a box the sprite fits into and not its exact shape.
engine::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, ui::Vec2 anchor,
                       ui::Vec2 position, ui::Vec2 size) {
  auto* image = ui::ImageNode(parent, name, sprite, anchor, position, size)->GetComponent<engine::Image>();
  ui::NoHits(image);
  image->preserveAspect = true;
  return image;
}

// Plain text that does not follow the rarity constants: the 7 here and the "/7" in
// Item::UpdateRarityUI have to be changed by hand together with the number of levels.
constexpr const char* kRarityHelp = "1/7 = rarity. The diamond raises it for experience: up to x1.7 coins";

// Starts empty; the text comes from the component that receives the returned pointer, or from the
// caller.
engine::Text* Label(GameObject* parent, const std::string& name, ui::Vec2 anchor, ui::Vec2 position, ui::Vec2 size,
                    int fontSize, Color color = Color::White()) {
  return ui::TextNode(parent, name, "", anchor, position, size, fontSize, color)->GetComponent<engine::Text>();
}

// Creates nodes and references only. The tile shows no real values until
// ItemsCollection::SpawnItem calls Item::Setup on the returned pointer, so a new caller has to do
// the same.
MinionsCollection::Item* BuildTile(GameObject* content, int32_t tier) {
  GameObject* tileGO = ui::ImageNode(content, "Item" + std::to_string(tier), "panel_dark", ui::kCenter, {0, 0},
                                     kTileSize, Color{1, 1, 1, 0.95f});
  auto* tile = tileGO->AddComponent<MinionsCollection::Item>();
  tile->Background = tileGO->GetComponent<engine::Image>();
  // The whole tile is a button that opens the details; the upgrade button further down is a child
  // with a click handler of its own.
  tileGO->AddComponent<engine::Button>()->onClick.AddListener(tile, &MinionsCollection::Item::OnClick_DetailsView);
  tile->RarityHeader = Picture(tileGO, "RarityHeader", "rarity_0", ui::kTop, {0, -12}, {190, 24});
  // Hidden until Item::UpdateRarityUI switches it on, which first happens in Setup.
  tile->RarityHeader->gameObject()->SetActive(false);
  tile->Number = Label(tileGO, "Number", ui::kTopLeft, {24, -14}, {44, 26}, 20, kGold);
  tile->Weapon = Picture(tileGO, "Weapon", "weapon_0", ui::kCenter, {-28, 14}, {120, 80});
  tile->CoinsProduce = Label(tileGO, "CoinsProduce", ui::kBottomLeft, {64, 48}, {124, 26}, 20, kGold);
  GameObject* bar = ui::ImageNode(tileGO, "RaritySlider", "bar_bg", ui::kBottomLeft, {64, 20}, {120, 20});
  ui::NoHits(bar);
  tile->RarityProgressSlider =
      ui::ImageNode(bar, "Fill", "bar_fill", ui::kCenter, {0, 0}, {114, 14}, Color::Rgb(140, 90, 230))
          ->GetComponent<engine::Image>();
  ui::NoHits(tile->RarityProgressSlider.get());
  // With a horizontal fill, Item only has to set fillAmount between 0 and 1 and the node keeps its
  // size of 114 by 14.
  tile->RarityProgressSlider->fillMethod = engine::Image::FillMethod::Horizontal;
  tile->RarityProgressText = Label(bar, "RarityProgressText", ui::kCenter, {0, 0}, {114, 20}, 16);
  engine::Button* upgrade =
      ui::ButtonNode(tileGO, "UpgradeButton", "button_gray", "", ui::kBottomRight, {-34, 40}, {64, 64});
  upgrade->onClick.AddListener(tile, &MinionsCollection::Item::OnClick_Upgrade);
  // The Image is kept instead of the Button because Item swaps its sprite between gray and green,
  // and reaches the game object through it to hide the button at the highest rarity.
  tile->UpgradeButton = upgrade->GetComponent<engine::Image>();
  Picture(upgrade->gameObject(), "Icon", "icon_wexp", ui::kTop, {0, -18}, {30, 30});
  tile->UpgradeCostText = Label(upgrade->gameObject(), "UpgradeCostText", ui::kBottom, {0, 14}, {60, 24}, 18);
  // The content is created with height 0, so it has to be measured again after each tile or the
  // scroll area would not cover the new row. Four tiles make two rows: 10 + 165 + 10 + 165 + 10 =
  // 360 units.
  if (auto* grid = content->GetComponent<engine::GridLayoutGroup>())
    content->transform().sizeDelta.y = grid->PreferredHeight();
  return tile;
}

// Makes one masked window of 640 by 800 with a taller content node that scrolls inside it. The
// returned content is the parent for the tiles of this category.
GameObject* BuildCategory(GameObject* window, int32_t category, ItemsCollection& collection,
                          MinionsCollection::AutoScroll& scroll) {
  GameObject* viewport = ui::ImageNode(window, std::string(kCategoryNames[static_cast<size_t>(category)]) + "Panel",
                                       "white", ui::kCenter, {0, -110}, {640, 800}, Color{0, 0, 0, 0.15f});
  viewport->AddComponent<engine::RectMask>();
  auto* scrollRect = viewport->AddComponent<engine::ScrollRect>();
  GameObject* content = ui::Node(viewport, "Content", ui::kTop, {0, 0}, {640, 0});
  // With the pivot at the top edge, the content grows downwards as rows are added and the first
  // row stays in place.
  content->transform().pivot = {0.5f, 1};
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = kTileSize;
  grid->spacing = kTileSpacing;
  grid->paddingTop = 10;
  grid->paddingBottom = 10;
  grid->constraintCount = 3;
  scrollRect->content = content;
  // Two different nodes are handed out: the scroller moves the content, while the collection shows
  // and hides the viewport around it.
  scroll.contents[static_cast<size_t>(category)] = content;
  collection.panels[static_cast<size_t>(category)] = viewport;
  // All categories occupy the same place in the window, so each starts hidden and
  // OnClick_OpenCategory shows one at a time.
  viewport->SetActive(false);
  return content;
}

void BuildCategoryButtons(GameObject* window, MinionsCollection::MinionsCollection& row) {
  for (int32_t c = 0; c < MinionsCollection::kCategoryCount; ++c) {
    // Five buttons centred on the window: x runs -252, -126, 0, 126, 252. With a width of 120 this
    // leaves gaps of 6, and a sixth category would need a new start and step.
    const float x = -252.f + 126.f * static_cast<float>(c);
    engine::Button* button =
        ui::ButtonNode(window, std::string("Category") + kCategoryNames[static_cast<size_t>(c)], "button_gray",
                       kCategoryNames[static_cast<size_t>(c)], ui::kTop, {x, -190}, {120, 60}, 20);
    // The handler holds a Ref and tests it, so a click after the component is gone does nothing.
    // The category is captured by value, which gives each button its own number.
    engine::Ref<MinionsCollection::MinionsCollection> rowRef(&row);
    button->onClick.AddListener([rowRef, c] {
      if (rowRef) rowRef->OnClick_SelectCategory(c);
    });
    row.categoryButtons[static_cast<size_t>(c)] = button->GetComponent<engine::Image>();
  }
}

// Builds the window for a single weapon and hands its nodes to DetailsView, which fills them each
// time a tile is opened.
void BuildDetails(SceneRoots& roots, MinionsCollection::DetailsView& details) {
  // The names tie three places together: the controller set below must be "CollectionDetails", and
  // DetailsView::OpenView fires the trigger "Open".
  engine::Animator::RegisterClip("CollectionDetails", "Open", [](GameObject& o) {
    engine::DOPunchScale(&o, {0.08f, 0.08f}, 0.3f);
  });
  GameObject* panel = ui::Panel(roots.panels, "CollectionDetailsPanel", {600, 760}, "WEAPON");
  // The panel has to supply a child named "Window", since everything below is parented to it.
  GameObject* window = panel->Find("Window");
  auto* animator = window->AddComponent<engine::Animator>();
  animator->controller = "CollectionDetails";
  details.panelAnimator = animator;
  // The outer panel is what DetailsView switches on and off, while the opening animation belongs
  // to the window inside it.
  details.panel = panel;
  Picture(window, "Rays", "rays", ui::kCenter, {0, 120}, {420, 420});
  details.weaponImage = Picture(window, "WeaponImage", "weapon_0", ui::kCenter, {0, 120}, {320, 220});
  details.numberText = Label(window, "NumberText", ui::kTopLeft, {70, -130}, {90, 44}, 34, kGold);
  details.weaponNameText = Label(window, "WeaponNameText", ui::kCenter, {0, -40}, {520, 50}, 38, kGold);
  ui::TextNode(window, "BaseLabel", "BASE", ui::kCenter, {-140, -110}, {200, 36}, 26);
  details.baseProductionText = Label(window, "BaseProductionText", ui::kCenter, {-140, -150}, {240, 40}, 30, kGold);
  ui::TextNode(window, "CurrentLabel", "NOW", ui::kCenter, {140, -110}, {200, 36}, 26);
  details.currentProductionText =
      Label(window, "CurrentProductionText", ui::kCenter, {140, -150}, {240, 40}, 30, kGold);
  // The two step buttons mirror each other, 60 units in from the left and right edges.
  // DetailsView::UpdateUI hides the one that would lead past the first or the highest reached
  // tier.
  engine::Button* previous =
      ui::ButtonNode(window, "PreviousButton", "button_blue", "<", {0, 0.5f}, {60, 120}, {80, 90}, 40);
  previous->onClick.AddListener(&details, &MinionsCollection::DetailsView::OnClick_PreviousMinion);
  details.buttonPrevious = previous->gameObject();
  engine::Button* next = ui::ButtonNode(window, "NextButton", "button_blue", ">", {1, 0.5f}, {-60, 120}, {80, 90}, 40);
  next->onClick.AddListener(&details, &MinionsCollection::DetailsView::OnClick_NextMinion);
  details.buttonNext = next->gameObject();
  engine::Button* upgrade =
      ui::ButtonNode(window, "UpgradeButton", "button_green", "RARITY UP", ui::kBottom, {0, 70}, {300, 96}, 32);
  upgrade->onClick.AddListener(&details, &MinionsCollection::DetailsView::OnClick_Upgrade);
  engine::Button* close = ui::CloseButton(window, {-30, -30}, {70, 70});
  close->onClick.AddListener(&details, &MinionsCollection::DetailsView::OnClick_Close);
  // The panel is listed only if the UIManager already exists, so that has to be created before the
  // collection is built.
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
}

// A template that ItemsCollection::FlyMarker copies for each gain. The "+1" is overwritten there
// through the first Text found among the children, so another Text placed before "Value" would
// receive the number instead.
GameObject* BuildMarkerTemplate(SceneRoots& roots) {
  GameObject* marker = roots.scene.CreateTemplate("WExpMarker");
  ui::Node(marker, "Frame", ui::kCenter, {0, 0}, {90, 90});
  Picture(marker, "Icon", "icon_wexp", ui::kCenter, {0, 0}, {70, 70});
  ui::TextNode(marker, "Value", "+1", ui::kCenter, {0, -46}, {90, 34}, 28, kTeal);
  return marker;
}

}  // namespace

void BuildCollection(SceneRoots& roots) {
  // The holder hangs under the managers and not under the panel it controls, so closing the panel
  // does not deactivate these components.
  GameObject* holder = roots.scene.CreateObject("ItemsCollection", roots.managers);
  auto* collection = holder->AddComponent<ItemsCollection>();
  auto* row = holder->AddComponent<MinionsCollection::MinionsCollection>();
  auto* scroll = holder->AddComponent<MinionsCollection::AutoScroll>();
  auto* details = holder->AddComponent<MinionsCollection::DetailsView>();
  collection->autoScroll = scroll;
  // Level 1 lands at index 0, which is why Item::UpdateRarityUI reads rarityLevel - 1. Level 0 has
  // no entry and keeps the "rarity_0" sprite the tile was built with.
  for (int level = 1; level <= 6; ++level) collection->rareSpritesList.push_back("rarity_" + std::to_string(level));

  GameObject* panel = ui::Panel(roots.panels, "CollectionPanel", {680, 1100}, "COLLECTION");
  GameObject* window = panel->Find("Window");
  // Only the inner window goes to the collection, whose Init sets its visibility from the stored
  // type; the outer panel belongs to the row component.
  collection->itemsCollectionPanel = window;
  row->panel = panel;
  Picture(window, "WExpIcon", "icon_wexp", ui::kTopLeft, {60, -125}, {50, 50});
  collection->wExpTotalText = Label(window, "WExpTotalText", ui::kTopLeft, {150, -125}, {120, 44}, 32, kTeal);
  collection->wExpTotalText->text = std::to_string(collection->wExpTotal);
  collection->collectedText = Label(window, "CollectedText", ui::kTopRight, {-110, -125}, {180, 44}, 30, kGold);
  // One label is shared by both components, so whichever writes last decides what it shows.
  row->unlockedText = collection->collectedText;
  BuildCategoryButtons(window, *row);
  // Between the category buttons and the tiles: what a tile's "1/7" and its diamond button mean.
  Label(window, "RarityHelp", ui::kTop, {0, -241}, {640, 30}, 20, kTeal)->text = kRarityHelp;
  // Filled before makeTile is set, because the lambda copies the array. It holds plain pointers,
  // so the content nodes have to live as long as the collection may still build tiles.
  std::array<GameObject*, MinionsCollection::kCategoryCount> contents{};
  for (int32_t c = 0; c < MinionsCollection::kCategoryCount; ++c)
    contents[static_cast<size_t>(c)] = BuildCategory(window, c, *collection, *scroll);
  // Chooses the parent from the tier's category and returns nullptr for a tier that belongs to
  // none; SpawnItem then leaves that slot empty.
  collection->makeTile = [contents](int32_t tier) -> MinionsCollection::Item* {
    const int32_t category = MinionsCollection::CategoryOf(tier);
    return category < 0 ? nullptr : BuildTile(contents[static_cast<size_t>(category)], tier);
  };
  engine::Button* close = ui::CloseButton(window, {-30, -30}, {70, 70});
  close->onClick.AddListener(row, &MinionsCollection::MinionsCollection::OnClick_Close);
  if (auto* uiManager = UIManager::Instance()) uiManager->allPanels.push_back(panel);
  BuildDetails(roots, *details);

  engine::Button* button = SideButton(roots, "CollectionButton", "icon_collection", SideSlot::Collection);
  // The side button must come with a child "Caption" that carries a Text, as the result is used
  // directly.
  button->gameObject()->Find("Caption")->GetComponent<engine::Text>()->text = "WEAPONS";
  button->onClick.AddListener(row, &MinionsCollection::MinionsCollection::OnClick_Open);
  GameObject* exclamation = ui::ImageNode(button->gameObject(), "Exclamation", "circle", ui::kTopRight, {-10, -10},
                                          {36, 36}, Color::Rgb(230, 40, 40));
  // The badge overlaps the corner of the button, so it must not take the clicks meant for it.
  ui::NoHits(exclamation);
  ui::AddText(ui::Fill(exclamation, "Text"), "!", 26);
  exclamation->SetActive(false);
  row->exclamation = exclamation;
  row->button = button->gameObject();
  // The next three fields are what FlyMarker needs: the place to fly to, the parent for the copies
  // and the template. Without the parent or the template no marker appears, though the experience
  // is still credited.
  collection->collectionButtonTransform = button->gameObject();
  collection->canvasTransform = roots.overlay;
  collection->wExpMarkerTemplate = BuildMarkerTemplate(roots);
}

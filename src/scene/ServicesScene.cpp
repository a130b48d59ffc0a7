/*
 * Adds the advertisement and online services to one node under the hub, and builds the card that
 * shows an ad. The two initializers use their service pointers in OnCreate, so these must be set
 * before the scene starts running.
 */
#include "engine/LocalServices.h"
#include "scene/Stations.h"
#include "services/AdsInitializer.h"
#include "services/AdsManager.h"
#include "services/ServicesInitializer.h"

namespace checkout {
namespace {

/// What the stand-in shows for an advertisement, in front of everything.
void AddAdCard(Node& canvas, LocalAds& ads) {
  Node& card = AddHidden(canvas, "Anuncio", kFillParent);
  ads.card = &card;
  auto& paper = card.Add<Image>();
  paper.color = kInk;
  // The paper fills the canvas and takes the presses itself, so a press beside the close button
  // counts as a click on the ad.
  paper.takesHits = true;
  card.Add<Button>().AddListener([&ads] { ads.Click(); });

  Localize(AddLabel(card, "Texto", {{0, 130}, {1300, 160}}, 110, kWhite), "anuncio");
  ads.countdown = &AddLabel(card, "Cuenta", {{0, -110}, {400, 260}}, 200, Color::Hex(0xffd95e));
  // Anchored to the top right corner, so the close button keeps its distance from it on a screen
  // of any shape.
  Node& corner = card.AddChild("Esquina", {.anchorMin{1, 1}});
  AddMenuButton(corner, {"Cerrar", {-120, -120}, {150, 150}, "naranja", "cerrar"},
                [&ads] { ads.Skip(); });
}

}  // namespace

void AddServices(Nucleo& nucleo) {
  Node& node = nucleo.GetNode().AddChild("Servicios");
  auto& ads = node.Add<LocalAds>();
  AddAdCard(AddCanvas(nucleo.GetWorld(), "CanvasAnuncio"), ads);

  auto& starter = node.Add<AdsInitializer>();
  starter.service = &ads;
  starter._androidGameId = "little-checkout-android";
  starter._iOSGameId = "little-checkout-ios";
  nucleo.ads = &node.Add<AdsManager>();
  nucleo.ads->service = &ads;

  auto& core = node.Add<LocalOnlineCore>();
  node.Add<ServicesInitializer>().core = &core;
}

}  // namespace checkout

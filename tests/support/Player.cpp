/*
 * Plays the game from the pictures, labels and positions that the scene shows. MakeMove looks
 * afresh each time and takes the first case that applies, from advertisement and menus through
 * change and the scale to the sum, and PlayUntil repeats it. Actions run frames through Driver's
 * pointer, so a node found before one may be gone after it.
 */
#include "support/Player.h"

#include <set>
#include <stdexcept>

#include "engine/RichText.h"
#include "engine/Widgets.h"
#include "support/ShownOn.h"

namespace checkout {
namespace {

constexpr float kMoment = 0.1f;
const std::string kScreens = "CanvasMenu/Menu/Contenidos/";
const std::string kTill = "Canvas/Todo/Caja";

/// The whole numbers in a text.
std::vector<int> NumbersIn(const std::string& text) {
  std::string digits = text;
  // Turns everything but digits into spaces, so signs and decimal points are lost: "-3.50" gives 3
  // and 50.
  std::ranges::replace_if(
      digits, [](char c) { return c < '0' || c > '9'; }, ' ');
  std::vector<int> numbers;
  for (const std::string& word : Split(digits, ' ')) {
    if (!word.empty()) numbers.push_back(std::stoi(word));
  }
  return numbers;
}

/// The pictures that show on a node and its children.
std::vector<std::string> PicturesOn(const Node& node) {
  std::vector<std::string> names;
  for (const Image* image : ShownOn<Image>(node)) {
    // An override hides the image's own sprite, so it is the one that counts.
    const Sprite* shown = image->overrideSprite ? image->overrideSprite : image->sprite;
    if (shown) names.push_back(shown->name);
  }
  return names;
}

}  // namespace

// Looking.

std::vector<std::string> Player::ScreensShown() {
  std::vector<std::string> shown;
  for (const char* screen : {"Principal", "Opciones", "Partida", "Pausa", "Fin"}) {
    if (Shows(screen)) shown.emplace_back(screen);
  }
  return shown;
}

bool Player::Shows(const std::string& screen) { return At(kScreens + screen).IsActiveInTree(); }

std::string Player::Hint() {
  const Node& text = At("Canvas/Todo/Tutorial/Panel/Texto");
  return text.IsActiveInTree() ? text.Get<Label>()->text : "";
}

std::vector<Node*> Player::Goods() {
  std::vector<Node*> goods;
  for (const auto& one : At("Canvas/Todo/Productos").Children()) goods.push_back(one.get());
  // The front of the belt is at the right, so the largest x comes first, whatever the order of the
  // children.
  std::ranges::sort(goods, std::greater(), [](const Node* one) { return Centre(*one).x; });
  return goods;
}

Node* Player::NextUnscanned() {
  for (Node* goods : Goods()) {
    if (!Bears(*goods, "escaneado")) return goods;
  }
  return nullptr;
}

bool Player::Bears(const Node& node, const std::string& picture) {
  return std::ranges::count(PicturesOn(node), picture) > 0;
}

std::vector<std::string> Player::PiecesIn(const Node& goods) {
  std::vector<std::string> pieces = PicturesOn(goods);
  // Drops other pictures on the bag, such as its sticker, so that the size of the result is the
  // number of pieces.
  std::erase_if(pieces, [](const std::string& name) { return !name.starts_with("bascula-"); });
  return pieces;
}

std::optional<int> Player::SumShown() {
  const std::vector<std::string> sides = Split(Display(), '=');
  if (sides.size() != 2) return std::nullopt;
  int sum = 0;
  // Adds up the left side alone, so digits already typed do not matter: "3+4=9" still gives 7.
  for (const int price : NumbersIn(sides[0])) sum += price;
  return sum;
}

bool Player::ChangeAwaited() {
  return At("Canvas/Todo/ManoRecibir").IsActiveInTree() &&
         At(kTill + "/Hueco/cajon-abierto/Dinero").IsActiveInTree();
}

int Player::MoneyIn(const std::string& hand) {
  int worth = 0;
  for (const auto& piece : At("Canvas/Todo/" + hand).Children()) {
    // The worth is the first number in the sprite's name. A name without one makes at throw.
    worth += NumbersIn(piece->Get<Image>()->sprite->name).at(0);
  }
  return worth;
}

int Player::ChangeOwed() {
  // The receipt ends with the total and what was handed over.
  const std::vector<int> amounts = NumbersIn(Receipt());
  // With 20 in "ManoDar", a total of 13 and 5 already in "ManoRecibir", 2 is still owed. A receipt
  // with fewer than two numbers throws.
  return MoneyIn("ManoDar") - amounts.at(amounts.size() - 2) - MoneyIn("ManoRecibir");
}

// Acting.

bool Player::TapMenu(const std::string& button) {
  // This button lies beside the screens and not inside one. The others need a screen on show, or
  // at(0) throws.
  if (button == "Volver") return Tap(kScreens + button);
  return Tap(kScreens + ScreensShown().at(0) + "/" + button);
}

void Player::Scan(const Node& goods) {
  // Read once, before the gun is picked up, so the goods must already lie still. MakeMove checks
  // that first.
  const Vec2 target = Centre(goods);
  Press(Centre(At("Canvas/Todo/Pistola")));
  MoveTo(target);
  Wait(kMoment);
  Release();
}

void Player::PutOnScale(const Node& bag) {
  Drag(Centre(bag), Centre(At("Canvas/Todo/Bascula/Bascula_Bandeja/base")));
}

void Player::PressProduce(const std::string& picture) {
  for (const auto& key : At("Canvas/Todo/Bascula").Children()) {
    // Only children with a "Cara" are keys, and the rest are passed over.
    if (key->Find("Cara") && Bears(*key, picture)) Tap(*key);
  }
}

void Player::WaitForPrinter() {
  constexpr float kLongerThanItsPause = 0.9f;
  const auto height = [this] { return StickerInSlot() ? StickerInSlot()->position.y : 0; };
  // Ends when two readings 0.9 seconds apart agree. A shorter wait could take a pause in the
  // printing for its end. An empty slot reads as 0, so starting from -1 makes it wait once too.
  for (float before = -1; std::exchange(before, height()) != height();) Wait(kLongerThanItsPause);
}

// Needs a sticker in the slot, as the result of StickerInSlot is not checked here.
Vec2 Player::StickerGrip() { return StickerInSlot()->ToWorld().Apply(Vec2{0, -30}); }

void Player::BinSticker() {
  Press(StickerGrip());
  MoveTo(OnCounter({-300, 0}));
  Wait(0.5f);
  MoveTo(Centre(At("Canvas/Todo/Bascula/SitioPapelera/papelera")));
  Release();
}

void Player::TapOnTill(const std::function<bool(const Node& face)>& looksRight) {
  for (const Button* button : ShownOn<Button>(At(kTill))) {
    if (!looksRight(*button->face)) continue;
    // Tapping runs frames that may change the till, so the list is not used again after it.
    Tap(button->GetNode());
    return;
  }
  throw std::out_of_range("The till shows no such button.");
}

void Player::Type(const std::string& keys) {
  for (const char key : keys) {
    TapOnTill([key](const Node& face) {
      if (key == 'C') return Bears(face, "simbolo-borrar");
      if (key == '=') return Bears(face, "simbolo-ok");
      Label* label = face.GetInChildren<Label>();
      // The whole label has to match, so "1" does not find a key that shows "10".
      return label && label->ShownText() == std::string{key};
    });
  }
}

void Player::GiveChange(int worth) {
  TapOnTill([worth](const Node& face) {
    return Bears(face, fmt::format("moneda-{}", worth)) ||
           Bears(face, fmt::format("fajo-{}", worth));
  });
}

// Playing.

void Player::MakeMove() {
  // Every move takes at least this long, even one that only waits, so the time limit in PlayUntil
  // is sure to be reached.
  Wait(kMoment);
  if (AdShown()) {
    Tap("CanvasAnuncio/Anuncio/Esquina/Cerrar");
  } else if (!ScreensShown().empty()) {
    LeaveMenu();
  } else if (At("Canvas/Todo/Tutorial/Bloqueo").IsActiveInTree()) {
    // Listens to the hint.
  } else if (ChangeAwaited()) {
    const int owed = ChangeOwed();
    // One piece per move, largest first, with the debt read again each time: 8 is paid as 5, 2 and
    // 1.
    GiveChange(owed >= 10 ? 10 : owed >= 5 ? 5 : owed >= 2 ? 2 : 1);
  } else if (!LiesStill(At("Canvas/Todo/Pistola"))) {
    // Lets the gun glide home.
  } else if (const Node* bag = BagOnTray()) {
    PriceBag(*bag);
  } else if (Node* goods = NextUnscanned()) {
    // The check runs a frame in which the goods may vanish, so the pointer is not used after a
    // false.
    if (!LiesStill(*goods)) return;
    // Packaged goods can be scanned at once, but a bag needs its sticker first and otherwise goes
    // to the scale.
    if (PiecesIn(*goods).empty() || Bears(*goods, "pegatina")) {
      Scan(*goods);
    } else {
      PutOnScale(*goods);
    }
  } else if (SumShown()) {
    AnswerSum();
  }
}

bool Player::LiesStill(Node& node) {
  // The reference turns null if the node is destroyed during the frame, and it is tested before
  // the node is read again.
  const Ref<Node> watched = &node;
  const Vec2 before = Centre(node);
  Frame();
  return watched && Centre(node) == before;
}

void Player::LeaveMenu() {
  if (Shows("Pausa")) {
    TapMenu("Continuar");
  } else if (Shows("Opciones")) {
    TapMenu("Volver");
  } else if (!Shows("Fin")) {
    TapMenu("Jugar");
  }
}

void Player::PriceBag(const Node& bag) {
  if (Bears(bag, "pegatina")) return Drag(Centre(bag), OnCounter({-300, 260}));
  WaitForPrinter();

  const std::vector<std::string> pieces = PiecesIn(bag);
  // A multiset, because a bag may hold the same produce twice: each sticker line strikes off one
  // piece, and two pears with one line leave one to press.
  std::multiset<std::string> unpriced(pieces.begin(), pieces.end());
  if (const Node* sticker = StickerInSlot()) {
    Label& lines = *sticker->GetInChildren<Label>();
    for (const Symbol& symbol : ParseRichText(lines.text, lines.sprites.size())) {
      if (!symbol.sprite) continue;
      // Nothing left to strike off means that the sticker lists a piece the bag does not have, so
      // it is thrown away.
      if (!unpriced.extract(lines.sprites[*symbol.sprite]->name)) return BinSticker();
    }
    // There is one price per piece, so for two pieces a third number must be the total.
    const bool hasTotal = NumbersIn(lines.ShownText()).size() > pieces.size();
    if (hasTotal) return Drag(StickerGrip(), Centre(bag));
  }
  // Every piece is listed but the total is not, so the addition on the display comes next.
  if (unpriced.empty()) return AnswerSum();
  // Presses one key only. The next move reads the sticker again and finds what remains.
  PressProduce(*unpriced.begin());
}

void Player::AnswerSum() {
  const std::optional<int> sum = SumShown();
  if (!sum) return;
  // Digits left after the "=" are cleared first: "3+4=9" is answered with "C7=".
  const bool digitsTyped = !NumbersIn(Split(Display(), '=').back()).empty();
  Type(fmt::format("{}{}=", digitsTyped ? "C" : "", *sum));
}

bool Player::PlayUntil(const std::function<bool()>& condition) {
  constexpr double kFarTooLong = 1200;
  // The condition is tested before the end of the day, so one that comes true on the "Fin" screen
  // still counts. FinishDay relies on this.
  for (const double deadline = Now() + kFarTooLong; !condition(); MakeMove()) {
    if (Shows("Fin") || Now() > deadline) return false;
  }
  return true;
}

bool Player::FinishDay() {
  return PlayUntil([this] { return Shows("Fin"); });
}

}  // namespace checkout

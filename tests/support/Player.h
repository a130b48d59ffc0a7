#pragma once

#include "support/Driver.h"

namespace checkout {

/// The careful player. It goes by what is on the screen (pictures, labels and where things lie),
/// acts through the pointer alone, and remembers nothing between moves, so it can take over a day
/// in any state.
class Player : public Driver {
 public:
  // Looking.

  /// The names of the menu screens on show: none during play, and otherwise one.
  std::vector<std::string> ScreensShown();
  bool Shows(const std::string& screen);
  bool AdShown() { return At("CanvasAnuncio/Anuncio").IsActiveInTree(); }
  std::string Display() { return At("Canvas/Todo/Caja/Pantalla").Get<Label>()->ShownText(); }
  std::string Receipt() { return At("Canvas/Todo/Recibo/Papel/Texto").Get<Label>()->ShownText(); }
  /// Empty while no hint shows.
  std::string Hint();
  /// The goods on the belt, front one first.
  std::vector<Node*> Goods();
  /// Each is null if there is none.
  Node* NextUnscanned();
  Node* BagOnTray() { return At("Canvas/Todo/Bascula/Bascula_Bandeja/Base").Child(0); }
  Node* StickerInSlot() { return At("Canvas/Todo/Bascula/Ranura").Child(0); }
  /// Whether a picture shows on a node or on one of its children.
  static bool Bears(const Node& node, const std::string& picture);
  /// The names of the pictures in a bag, such as "bascula-pera". None for packaged goods.
  static std::vector<std::string> PiecesIn(const Node& goods);
  /// The result of the addition on the display, if there is one.
  std::optional<int> SumShown();
  bool ChangeAwaited();
  /// The worth of the money in "ManoDar" or "ManoRecibir".
  int MoneyIn(const std::string& hand);
  int ChangeOwed();

  // Acting.

  /// A button of the menu screen on show.
  bool TapMenu(const std::string& button);
  /// Carries the gun to goods, holds it there a moment and lets go.
  void Scan(const Node& goods);
  void PutOnScale(const Node& bag);
  /// Presses the scale's key that bears a picture. WaitForPrinter comes next.
  void PressProduce(const std::string& picture);
  void WaitForPrinter();
  /// A point of the sticker that shows above the slot.
  Vec2 StickerGrip();
  void BinSticker();
  /// Digits, "C" for the clear key and "=" for the confirm key. Each is found by what it shows.
  void Type(const std::string& keys);
  void GiveChange(int worth);

  // Playing.

  /// Makes the next right move, or waits a moment if there is none.
  void MakeMove();
  /// Makes moves until a condition holds between two of them. False if the day ends first, or if
  /// it takes far longer than any day.
  bool PlayUntil(const std::function<bool()>& condition);
  bool FinishDay();

 private:
  /// Taps the till's button whose face looks right. Throws if there is none.
  void TapOnTill(const std::function<bool(const Node& face)>& looksRight);
  void LeaveMenu();
  void PriceBag(const Node& bag);
  void AnswerSum();
  /// False if it is gone or still moving after a moment.
  bool LiesStill(Node& node);
};

}  // namespace checkout

/*
 * Builds the menu overlay: a canvas with the Menu component, a backdrop, one card per screen, a
 * shared back button and the title. AddMenus creates the Menu first, then runs a fill function for
 * each screen, which binds buttons to Menu's operations and stores in Menu the widgets it works
 * with later. Two small components, SoundIcon and Outcome, keep pictures in step with the state by
 * reading it each frame. The sound component must already be in the Nucleo, because the fill
 * functions dereference it while building.
 */
#include "audio/Sound.h"
#include "core/Game.h"
#include "core/Saved.h"
#include "localisation/LocalizationManager.h"
#include "menus/Menu.h"
#include "scene/Settings.h"
#include "scene/Stations.h"

namespace checkout {
namespace {

// Spans -530 to 260 in height and 650 to either side, so whatever a screen puts on its card has to
// fit in there.
constexpr Layout kCard{{0, -135}, {1300, 790}};
// Every screen has its way forward in this one place, for the child who cannot read yet.
constexpr Vec2 kMainPlace{0, -120};
// At kMainPlace this covers heights from -215 to -25.
constexpr Vec2 kMainSize{660, 190};
// The row of lesser buttons along the bottom of the card.
constexpr float kRowY = -385;
constexpr float kRowHeight = 130;

const MenuButton kBack{"Volver", {-528, kRowY}, {140, kRowHeight}, "naranja", "volver"};
// Grows out of the same bottom left corner as kBack: both have their left edge at -598 and their
// lower edge at -450. Restyle ignores the name and the icon, so these have to match kBack's.
const MenuButton kBackAsWayOn{"Volver", {-418, -355}, {360, 190}, "verde", "volver"};

/// Crosses out the loudspeaker that it sits on while sound is off.
class SoundIcon : public Component {
 public:
  const Sprite* off = nullptr;

 private:
  // Reads the saved setting each frame, so the icons on the options and pause screens agree
  // whichever of the two buttons changed it. A null override brings the image's own sprite back.
  void OnLateUpdate() override {
    const bool on = Saved::IsSoundOn(GetWorld().platform.preferences);
    GetNode().Get<Image>()->overrideSprite = on ? nullptr : off;
  }
};

/// On the end screen. A day that leads on is celebrated. After any other the back button is the
/// way on, and takes the main button's colour and height.
class Outcome : public Component {
 public:
  const Menu* menu = nullptr;
  Node* celebration = nullptr;
  Node* comfort = nullptr;

 private:
  // Whether the day leads on is read from the next-day button, so this screen keeps no result of
  // its own and follows when the button changes.
  void OnLateUpdate() override {
    const bool passed = menu->AvanzarDia->IsInteractable();
    celebration->SetActive(passed);
    comfort->SetActive(!passed);
    StressBack(!passed);
  }
  // The back button is shared with other screens, so it gets its usual look back when this one
  // closes.
  void OnDisable() override { StressBack(false); }

  void StressBack(bool stress) {
    // Restyles only on a change, not every frame. The early return also keeps away from
    // menu->volver until it is needed, since AddMenus sets that after this component is made.
    if (std::exchange(stressed_, stress) == stress) return;
    Restyle(*menu->volver->Get<Button>(), stress ? kBackAsWayOn : kBack);
  }

  bool stressed_ = false;
};

template <class T>
std::function<void()> Call(T& component, void (T::*operation)()) {
  // Holds the component by reference, so the component has to outlive the button that gets this
  // callback.
  return [&component, operation] { (component.*operation)(); };
}

void AddHeading(Node& screen, const std::string& tag, float y, float size) {
  Localize(AddLabel(screen, "Titulo", {{0, y}, {1100, size * 1.3f}}, size), tag);
}

Button& AddMainButton(Node& screen, const std::string& name, const std::string& icon,
                      const std::string& tag, std::function<void()> onClick) {
  return AddMenuButton(screen, {name, kMainPlace, kMainSize, "verde", icon, tag},
                       std::move(onClick));
}

Label* AddSoundButton(Node& screen, Vec2 position, Vec2 size, Sound& sound) {
  Node& face = *AddMenuButton(screen, {"Sonido", position, size, "amarillo", "sonido", "sonido"},
                              Call(sound, &Sound::CambiarEstadoSonido))
                    .face;
  // Relies on AddPicture naming the icon after its file. With another icon name in the look above,
  // Find would no longer match.
  face.Find("icono-sonido")->Add<SoundIcon>().off = LoadPicture(face, "menu/icono-silencio");
  // The caption is the one label on the face. Callers store it in the Sound component.
  return face.GetInChildren<Label>();
}

void AddOptionsButton(Node& screen, float width, Menu& menu) {
  AddMenuButton(screen,
                {"Opciones", {0, kRowY}, {width, kRowHeight}, "azul", "opciones", "opciones"},
                Call(menu, &Menu::IrAOpciones));
}

void FillMainScreen(Node& screen, Menu& menu) {
  AddPicture(screen, "menu/cesta", {0, 100}, 0.92f);
  AddMainButton(screen, "Jugar", "jugar", "jugar", Call(menu, &Menu::PreJugar));
  AddOptionsButton(screen, 440, menu);
}

void AddLevelPicker(Node& screen, Vec2 position, Menu& menu) {
  Node& picker = screen.AddChild("Selector", {position, {780, 146}});
  Paint(picker, "menu/placa", {45, 45});
  menu.nivelText = &AddLabel(picker, "Nivel", {{-75, 40}, {380, 56}}, 42);

  Node& track = picker.AddChild("Barra", {{-75, -26}, {520, 40}});
  Image& bar = Paint(track, "menu/barra", {20, 0});
  bar.takesHits = true;
  // The bar is just 40 units high, so the margin lets touches beside it count as well.
  bar.hitMargin = {45, 45};
  menu.slider = &track.Add<Slider>();
  menu.slider->knob = &AddPicture(track, "menu/tirador", {}, 0.9f).GetNode();

  AddMenuButton(picker, {"Probar", {314, -2}, {126, 126}, "lila", "calendario"},
                Call(menu, &Menu::JugarTest));
}

// The second tap of a double tap must do no harm. So the bottom row, where the buttons that lead
// here lie, has nothing to press but the back button. What replaces the saved day also keeps clear
// of the main button's place.
void FillOptionsScreen(Node& screen, Menu& menu) {
  // The level picker is 146 high, so its lower edge is at 68 - 73 = -5. That is 20 above the top
  // of the main button's place at -25. A change to this height or to the picker's size has to keep
  // that gap.
  constexpr float kDaysY = 68;
  constexpr float kSettingsY = -83;
  constexpr float kLinksY = -222;
  constexpr Vec2 kSettingSize{580, kRowHeight};
  Nucleo& nucleo = *menu.nucleo;
  AddHeading(screen, "opciones", 182, 58);

  AddMenuButton(screen,
                {"Tutorial", {-400, kDaysY}, {380, kRowHeight}, "lila", "tutorial", "tutorial"},
                Call(menu, &Menu::JugarTutorial));
  AddLevelPicker(screen, {200, kDaysY}, menu);

  // Instance is looked up on the tap, not while the menu is being built.
  AddMenuButton(screen, {"Idioma", {-300, kSettingsY}, kSettingSize, "azul", "idioma", "idioma"},
                [] { LocalizationManager::Instance->ChangeLanguage(); });
  nucleo.sound->sonidoTexto =
      AddSoundButton(screen, {300, kSettingsY}, kSettingSize, *nucleo.sound);

  const auto link = [&](const std::string& name, float x, void (Menu::*open)()) {
    // One word serves twice: "Contacto" gives "contacto", which picks both the picture
    // "menu/icono-contacto" and the caption's text key.
    const std::string tag = ToLower(name);
    AddMenuButton(screen, {name, {x, kLinksY}, {380, 120}, "lila", tag, tag}, Call(menu, open));
  };
  link("Contacto", -400, &Menu::EnviarEmail);
  link("Condiciones", 0, &Menu::IraCondiciones);
  link("Privacidad", 400, &Menu::IraPoliticas);
  AddPicture(screen, "menu/cesta", {0, kRowY}, 0.66f);
}

void FillDayScreen(Node& screen, Menu& menu) {
  menu.DiaNivel = &AddLabel(screen, "Dia", {{0, 105}, {760, 170}}, 130);
  for (const float x : {-480.0f, 480.0f}) AddPicture(screen, "menu/icono-dia", {x, 105}, 1.7f);
  AddMainButton(screen, "Jugar", "jugar", "jugar", Call(menu, &Menu::Jugar));
  AddPicture(screen, "menu/cesta", {0, -350}, 0.92f);
}

void FillPauseScreen(Node& screen, Menu& menu) {
  constexpr Vec2 kSize{392, kRowHeight};
  Nucleo& nucleo = *menu.nucleo;
  AddHeading(screen, "pausa", 105, 130);
  AddMainButton(screen, "Continuar", "jugar", "continuar", Call(menu, &Menu::QuitarPausa));
  nucleo.sound->sonidoTextoPausa = AddSoundButton(screen, {-402, kRowY}, kSize, *nucleo.sound);
  AddOptionsButton(screen, kSize.x, menu);
  // The lambda outlives this function. Capturing nucleo is fine because it is itself a reference,
  // so the lambda refers to the Nucleo and not to a local. The menu and the game are read from it
  // on the tap, so the game may be set after the menus are built.
  AddMenuButton(screen, {"Salir", {402, kRowY}, kSize, "naranja", "salir", "salir"}, [&nucleo] {
    nucleo.menu->VolverMenuDesdePausa();
    nucleo.game->CerrarPartida();
  });
}

/// An icon, a caption, and the label for the rating.
Label* AddRating(Node& screen, const std::string& tag, float y) {
  Node& row = screen.AddChild(tag, {{0, y}, {1140, 76}});
  Paint(row, "menu/placa", {38, 38});
  AddPicture(row, "menu/icono-" + tag, {-515, 0}, 0.68f);
  Label& caption = AddLabel(row, "Que", {{-260, 0}, {400, 80}}, 46);
  // Left-aligned, so that the captions of both rows start at the same x, -460, whatever their
  // length.
  caption.style.align.x = 0;
  Localize(caption, tag);
  return &AddLabel(row, "Nota", {{250, 0}, {590, 76}}, 52, Color::Hex(0x17786c));
}

void FillEndScreen(Node& screen, Menu& menu) {
  AddHeading(screen, "findeldia", 188, 62);
  menu.stastSumar = AddRating(screen, "sumas", 110);
  menu.stastRestar = AddRating(screen, "cambio", 26);

  // Groups the stars and the party picture, so that Outcome can switch them with a single
  // SetActive.
  Node& celebration = screen.AddChild("Fiesta");
  for (const float x : {-470.0f, 470.0f}) {
    AddPicture(celebration, "menu/icono-estrella", {x, 188}, 0.62f);
  }
  AddPicture(celebration, "menu/fiesta", {0, -330}, 0.95f);
  auto& outcome = screen.Add<Outcome>();
  outcome.menu = &menu;
  outcome.celebration = &celebration;
  outcome.comfort = &AddPicture(screen, "menu/cesta", {190, -350}, 0.85f).GetNode();

  menu.AvanzarDia =
      &AddMainButton(screen, "Avanzar", "siguiente", "siguientedia", Call(menu, &Menu::Avanzar));
  menu.AvanzarDia->disabledSprite = LoadPicture(screen, "menu/boton-gris");
  menu.AvanzarDia->face->Add<CanvasGroup>();
}

// On from the start and hidden, so the player has nothing to tap that would change it.
Toggle* AddUnseenToggle(Node& parent, const std::string& name) {
  auto& toggle = AddHidden(parent, name).Add<Toggle>();
  toggle.isOn = true;
  return &toggle;
}

}  // namespace

Node& AddMenus(Nucleo& nucleo) {
  Node& canvas = AddCanvas(nucleo.GetWorld(), "CanvasMenu");
  auto& menu = canvas.Add<Menu>();
  nucleo.menu = &menu;
  // Must come before the screens are added, as some fill functions dereference menu.nucleo.
  menu.nucleo = &nucleo;
  menu.buzonDeContacto = Settings::kContactMailbox;
  menu.paginaDePrivacidad = Settings::kPrivacyPage;
  menu.curvaAnimacion = EaseOutBack;
  menu.curvaAnimacionRebote = EaseOutBounce;
  menu.SkinTienda = {AddUnseenToggle(canvas, "SkinTienda")};
  menu.SkinClientes = {AddUnseenToggle(canvas, "SkinClientes")};

  menu.menu = &canvas.AddChild("Menu", kFillParent);
  auto& backdrop = menu.menu->Add<Image>();
  backdrop.color = kInk.WithAlpha(0.35f);
  // Stops taps from reaching the counter, where the day goes on during a pause.
  backdrop.takesHits = true;
  // Menu and the backdrop share this material, so changes made through Panel show on screen.
  backdrop.material = menu.Panel = std::make_shared<Material>();

  // Holds the screens and the back button, which therefore move together. The backdrop and the
  // title lie outside it and stay put when it slides.
  menu.contenidos = &menu.menu->AddChild("Contenidos");
  const auto addScreen = [&menu](const std::string& name, void (*fill)(Node&, Menu&)) {
    Node& screen = AddHidden(*menu.contenidos, name);
    Paint(screen.AddChild("Tarjeta", kCard), "menu/tarjeta", {100, 100}).takesHits = true;
    fill(screen, menu);
    return &screen;
  };
  menu.menuOpciones = addScreen("Opciones", FillOptionsScreen);
  menu.menuPartida = addScreen("Partida", FillDayScreen);
  menu.menuPausa = addScreen("Pausa", FillPauseScreen);
  menu.menuFin = addScreen("Fin", FillEndScreen);
  // Added after these four screens so that it lies in front of their cards.
  menu.volver = &AddMenuButton(*menu.contenidos, kBack, Call(menu, &Menu::Volver)).GetNode();
  // In front of the back button, which leads nowhere from here.
  menu.menuPrincipal = addScreen("Principal", FillMainScreen);

  menu.Head = &menu.menu->AddChild("Head");
  // The height is set on the picture, so Head itself rests at the origin.
  AddPicture(*menu.Head, "menu/titulo", {0, 392}, 0.96f);
  return canvas;
}

}  // namespace checkout

/*
 * Walks through the menu screens and checks what a player sees on them: icons, reachable buttons,
 * no toggles, and texts that fit in six languages. VisitEach launches the game, brings up one
 * screen after another and hands the resting overlay to the caller's check. The text tests reuse
 * that walk, and then do the same for the tutorial hints and the register's display. Resolution,
 * language and preferences must be set before the launch.
 */
#include "core/Game.h"
#include "core/Productos.h"
#include "counter/Item.h"
#include "counter/Pantalla.h"
#include "localisation/LocalizationManager.h"
#include "menus/Menu.h"
#include "support/SceneTest.h"
#include "support/ShownOn.h"
#include "tutorial/Tutorial.h"

namespace checkout {
namespace {

using testing::ElementsAre;

class Screens : public SceneTest {
 protected:
  /// Launches, and calls `look` on every menu screen once it has come to rest.
  void VisitEach(const std::function<void(const Node& overlay)>& look) {
    // The wait outlasts the entrance, so the check sees final positions. A failed assertion leaves
    // only this lambda, and the walk goes on to the next screen.
    const auto visit = [&](const std::string& screen) {
      SCOPED_TRACE(screen);
      Wait(1);
      ASSERT_THAT(ScreensShown(), ElementsAre(screen));
      look(*nucleo->menu->menu);
    };
    Launch();
    Menu& menu = *nucleo->menu;
    visit("Principal");
    menu.IrAOpciones();
    // The longest number on the picker, and a day with both ratings.
    menu.slider->SetValue(50);
    visit("Opciones");
    menu.PreJugar();
    visit("Partida");
    // Starts day 50, as set on the slider above. The end screen shows the change rating only on
    // later days, so an early day would leave it out.
    menu.JugarTest();
    menu.Pausa();
    visit("Pausa");
    // One count for each of the five ratings. Zero must come last, because Avanzar below gets past
    // the end screen only if the day was passed.
    for (const int errors : {6, 3, 2, 1, 0}) {
      nucleo->game->ErroresSuma = nucleo->game->ErroresDevolucion = errors;
      menu.MostrarFin();
      visit("Fin");
    }
    menu.Avanzar();
    visit("Partida");
  }
};

TEST_F(Screens, HaveAnIconOnEveryButtonAndNothingOutOfReach) {
  // A usual wide screen, a nearly square one and a very long one.
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2400, 1080}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    platform.screen.SetResolution(width, height);
    VisitEach([this](const Node& overlay) {
      const Rect screen = platform.screen.SafeArea();
      for (const Button* button : ShownOn<Button>(overlay)) {
        const Node& node = button->GetNode();
        SCOPED_TRACE(node.name);
        EXPECT_THAT(button->face->GetInChildren<Image>()->sprite->name,
                    testing::StartsWith("icono-"));
        // The main screen's card covers the back button, which leads nowhere from there.
        const bool covered = Shows("Principal") && &node == nucleo->menu->volver;
        // Drawn in by one, so that the corners lie inside the button and not on its edge.
        const Rect area = node.WorldRect().Grown({-1, -1});
        // Two opposite corners are enough to show that the whole rectangle is on the screen.
        for (const Vec2 corner : {area.min, area.max}) {
          EXPECT_TRUE(screen.Contains(corner));
          EXPECT_EQ(Reaches(node, corner), !covered);
        }
      }
    });
  }
}

TEST_F(Screens, ShowNoToggle) {
  // Searches from the root of the world, so a toggle outside the menu would be found too.
  VisitEach([this](const Node&) { EXPECT_TRUE(ShownOn<Toggle>(GetWorld().Root()).empty()); });
  for (const auto& toggles : {nucleo->menu->SkinTienda, nucleo->menu->SkinClientes}) {
    ASSERT_EQ(toggles.size(), 1);
    // The toggles are still there and switched on, although no screen shows them.
    EXPECT_TRUE(toggles.front()->isOn);
  }
}

class Texts : public Screens, public testing::WithParamInterface<const char*> {
 protected:
  // Set in the constructor, before any test body launches the game.
  Texts() { platform.device.language = GetParam(); }

  // A text that is missing from a language appears as its key in brackets, so a bracket gives it
  // away.
  void ExpectLegible(Label& label) {
    ASSERT_EQ(LocalizationManager::Instance->GetCurrentLanguage(), GetParam());
    const std::string shown = label.ShownText();
    EXPECT_TRUE(label.Fits()) << shown;
    EXPECT_FALSE(shown.empty()) << label.GetNode().Parent()->name;
    EXPECT_EQ(shown.find('['), std::string::npos) << shown;
  }
};

TEST_P(Texts, FitOnEveryScreen) {
  // Both states of the sound setting, in case a label words itself by it.
  for (const int soundOn : {1, 0}) {
    platform.preferences.SetInt("SonidoActivo", soundOn);
    // The walk ends by moving on to a later day, so the second round has to be put back to day 0.
    platform.preferences.SetInt("NivelDia", 0);
    VisitEach([this](const Node& overlay) {
      const std::vector<Label*> labels = ShownOn<Label>(overlay);
      // Without this, an empty list would pass with nothing checked.
      EXPECT_GE(labels.size(), 2);
      for (Label* label : labels) ExpectLegible(*label);
    });
  }
}

TEST_P(Texts, FitInEveryHint) {
  Launch();
  Tutorial& tutorial = *nucleo->tutorial;
  Sequence hints[]{tutorial.TutorialEscanea("tutorialEscanea"),
                   tutorial.TutorialPesar(),
                   tutorial.PulsaBotonBascula(),
                   tutorial.TutorialPegatina(),
                   tutorial.TutorialDevolverACinta(),
                   tutorial.TutorialSumar(),
                   tutorial.TutorialConfirmar(),
                   tutorial.TutorialDarCambio()};
  for (Sequence& hint : hints) {
    // Relies on the hint's text being in place as soon as Launch returns, so no time needs to
    // pass. Each hint replaces the text of the one before.
    nucleo->Launch(std::move(hint));
    ExpectLegible(*tutorial.TextoTutorial);
  }
}

TEST_P(Texts, FitOnTheDisplay) {
  Launch();
  Pantalla& display = *nucleo->pantalla;
  for (const char* message : {"nuevocliente", "correcto", "error", "darcambio", "gracias"}) {
    display.MostrarMensaje(Localized(message), "green");
    ExpectLegible(*display.textoFull);
  }
  // At the price of the dearest bag, which is wider than any other.
  for (const Node* product : nucleo->productos->AllProductos) {
    // Every product's name in turn, since the longest one differs from language to language.
    display.MostrarProducto(Localized(product->Get<Item>()->nombre), 32);
    ExpectLegible(*display.textoFull);
  }
  display.MostrarTexto("32+12+9+8+8+7=", "000");
  ExpectLegible(*display.textoFull);
}

// The language becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, Texts, testing::Values("es", "en", "de", "fr", "it", "pt"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace checkout

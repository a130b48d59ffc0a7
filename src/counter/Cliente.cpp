/*
 * Drives the customer through a day with coroutines. IniciarDia sets the count, and CrearCliente
 * picks a skin and goods and starts the walk to the belt. Pagar later chooses the money and either
 * holds out the hands for change or closes the sale. SecuenciaMovimiento holds the one sequence
 * that draws the body, so walking, standing and paying replace one another through Animar. Faces
 * run beside it, and EnGesto keeps a blink from covering a gesture. Frames come from the skin's
 * sheet, so SkinPersonaje has to run before the walk starts.
 */
#include "counter/Cliente.h"

#include <numbers>
#include <span>

#include "audio/Sound.h"
#include "core/Game.h"
#include "counter/AnimationController.h"
#include "counter/CajaRegistradora.h"
#include "counter/CintaTransportadora.h"
#include "counter/Pantalla.h"
#include "counter/Recibo.h"
#include "tutorial/Tutorial.h"

namespace checkout {
namespace {

/// A frame that failed to load leaves the last one up.
void Mostrar(Image& imagen, const Sprite* frame) {
  if (frame) imagen.sprite = frame;
}

}  // namespace

// Arriving.

void Cliente::IniciarDia() {
  StopSequences();
  // StopSequences can cut IeGesto off before it clears this flag. Left set, it would turn away
  // every later gesture and hold up the blink.
  EnGesto = false;
  mostrarManos = false;
  MostrarManos(false);
  nclientes = nucleo->ModeTutorial ? 1 : nucleo->nivel->numeroDeClientes;
  CrearCliente();
}

// The count leaves out the customer at the counter. With 3 for the day, the first three calls
// leave 2, 1 and 0, and the fourth calls AcabarPartida before anything is set up.
void Cliente::CrearCliente() {
  if (nclientes == 0) {
    nucleo->game->AcabarPartida();
    return;
  }
  SkinPersonaje();
  productosPorCliente = nucleo->nivel->GetRandomProductos(GetWorld().random);
  nucleo->pantalla->MostrarMensaje(Localized("nuevocliente"), "yellow");
  --nclientes;
  // PonerEnMano only adds pieces, so the last customer's money is cleared from both hands here.
  Nucleo::BorrarHijos(*ManoDar);
  Nucleo::BorrarHijos(*ManoRecibir);
  MisProductos = nucleo->ModeTutorial
                     ? nucleo->productos->SeleccionarTutorial(productosPorCliente)
                     : nucleo->productos->Seleccionar(productosPorCliente).value_or(Cesta());
  Personaje->SetLocalPosition({kEntrada, kAltura});
  nucleo->cinta->IniciarCompra();
  Launch(MoverPersonaje(kEntrada, kEnLaCinta, 2, "hello"));
}

// idCliente picks the sheet and, in voz, the voice. Sheets are numbered from 1, so index 2 loads
// the one that ends in 03. If the sheet comes back empty, the frames and faces keep their earlier
// values.
void Cliente::SkinPersonaje() {
  idCliente = GetWorld().random.Index(sexoHumanos.size());
  loadedSprites = GetWorld().platform.resources.LoadSheet(
      fmt::format("Skin/Personajes/Humanos/atlas_pnj_humano_0{}", idCliente + 1));
  if (loadedSprites.empty()) {
    Log::Error("Failed to load sprites");
    return;
  }
  LoadSprites();
  LoadAnimationFrames();
}

// A face that is not found is stored as null, which MostrarCara takes as an order to hide the
// face.
void Cliente::LoadSprites() {
  const auto cargar = [this](const std::string& nombre) {
    const Sprite* cara = FindNamed(loadedSprites, nombre);
    if (!cara) Log::Error("Failed to load sprite: {}", nombre);
    return cara;
  };
  FrameOjos = cargar("expresion_00");
  FrameFeliz = cargar("expresion_01");
  FrameTriste = cargar("expresion_02");
}

// Walking frames are named 0001 to 0007 and paying frames 0011 to 0013. The number advances past a
// missing name too, so the other frames keep their places.
void Cliente::LoadAnimationFrames() {
  const auto cargar = [this](std::span<const Sprite*> frames, int numero) {
    for (const Sprite*& frame : frames) {
      const std::string nombre = fmt::format("{:04}", numero++);
      frame = FindNamed(loadedSprites, nombre);
      if (!frame) Log::Error("Failed to load animation sprite: {}", nombre);
    }
  };
  cargar(frameAndar, 1);
  cargar(framePagar, 11);
}

void Cliente::AssignSpriteToUI(const Node& uiObject, const std::string& spriteName) const {
  Image* imagen = uiObject.Get<Image>();
  if (!imagen) {
    Log::Error("Image component not found on {}", uiObject.name);
  } else if (const Sprite* sprite = FindNamed(loadedSprites, spriteName)) {
    imagen->sprite = sprite;
  } else {
    Log::Error("Sprite not found: {}", spriteName);
  }
}

// Walking.

Sequence Cliente::MoverPersonaje(float puntoInicio, float puntoFin, float velocidad,
                                 std::string modo) {
  constexpr float kUnidadesPorSegundo = 170;
  // A step sounds as the bob comes down, and only after it has been up again.
  constexpr float kPieAbajo = 0.1f;
  constexpr float kPieArriba = 0.5f;

  if (modo == "bye") Decir("bye");
  OcultarCara();
  EmpezarMovimiento();

  // The height is read once, before the bob starts, so that each frame adds its wave to the same
  // floor.
  const float suelo = Personaje->LocalPosition().y;
  const float distancia = std::abs(puntoFin - puntoInicio);
  // From -1000 to -400 is 600 units. At 2 half waves per 100 that makes 12 half waves, and at
  // speed 2 it takes 600 / 340, about 1.8 seconds. A distance of 0 gives a duration of 0, which
  // skips the loop and its division.
  const float frecuencia = distancia / 100 * pasosPorCada100px;
  const float duracion = distancia / (velocidad * kUnidadesPorSegundo);
  // It starts true, so the first frame, where the wave is 0, already sounds a step.
  bool puedeSonar = true;
  for (float tiempo = 0; tiempo < duracion;) {
    const float avance = tiempo / duracion;
    const float onda = std::sin(avance * std::numbers::pi_v<float> * frecuencia);
    Personaje->SetLocalPosition({Lerp(puntoInicio, puntoFin, avance), suelo + onda * alturaPaso});
    if (onda < kPieAbajo && puedeSonar) {
      nucleo->sound->Sonido("footstep", 1);
      puedeSonar = false;
    } else if (onda > kPieArriba) {
      puedeSonar = true;
    }
    tiempo += DeltaTime();
    co_await NextFrame();
  }

  // This reads modo long after the call, which is why the coroutine takes it by value.
  if (modo == "hello" && nucleo->ModeTutorial) {
    Launch(nucleo->tutorial->TutorialEscanea("tutorialEscanea"));
  } else if (modo == "hello") {
    Decir("hello");
  }
  DetenerMovimiento();
  // The last pass of the loop falls short of the end and may be in mid-bob, so the final place is
  // set exactly.
  Personaje->SetLocalPosition({puntoFin, suelo});
}

// The sequence is restarted, not just flagged, because a standing figure may be waiting up to 3
// seconds for its next blink.
void Cliente::EmpezarMovimiento() {
  enMovimiento = true;
  detenido = false;
  Animar(ManejarAnimacion());
}

// The sequence goes on running and finds the new flags on its next pass, about one walking frame
// later.
void Cliente::DetenerMovimiento() {
  enMovimiento = false;
  detenido = true;
}

void Cliente::Animar(Sequence animacion) {
  SecuenciaMovimiento.Stop();
  SecuenciaMovimiento = Launch(std::move(animacion));
}

Sequence Cliente::ManejarAnimacion() {
  constexpr float kFrameAndando = 0.05f;
  constexpr float kParpadeo = 0.1f;
  // The walk runs through its frames and back again, and shows each end once.
  const size_t ciclo = 2 * (frameAndar.size() - 1);

  for (size_t paso = 0;;) {
    if (enMovimiento) {
      // With 7 frames ciclo is 12. Step 6 shows frame 6, step 7 shows 12 - 7 = 5, and step 11
      // shows frame 1 before the count wraps to 0.
      Mostrar(*imagenBase, frameAndar[std::min(paso, ciclo - paso)]);
      paso = (paso + 1) % ciclo;
      co_await Seconds(kFrameAndando);
    } else if (detenido) {
      Mostrar(*imagenBase, frameAndar[kFrameDePie]);
      co_await Seconds(GetWorld().random.Between(1.0f, 3.0f));
      while (EnGesto) co_await Seconds(kParpadeo);
      // Nothing waits between the check of EnGesto and this line, so the blink cannot replace a
      // gesture's face. The check is repeated before hiding, since a gesture may start during the
      // blink.
      MostrarCara(FrameOjos);
      co_await Seconds(kParpadeo);
      while (EnGesto) co_await Seconds(kParpadeo);
      OcultarCara();
    } else {
      co_await NextFrame();
    }
  }
}

// Paying.

Sequence Cliente::Pagar(float precio) {
  CajaRegistradora& caja = *nucleo->caja;
  // Without devolucion this stays equal to the price, so no hands come out and the sale closes at
  // once.
  dineroentregado = precio;
  if (nucleo->nivel->devolucion) {
    std::vector<Node*> monedasParaPagar;
    // PagarRecursivo adds to this field, so it has to start from zero.
    dineroentregado = 0;
    PagarRecursivo(precio, monedasParaPagar, 0);
    Log::Info("Precio a pagar: {} euros", precio);
    nucleo->AnimationController->PlayAnimation("abrircajon");
    nucleo->sound->Sonido("opencash", 1);
    if (dineroentregado != precio) {
      for (const Node* plantilla : monedasParaPagar) {
        Log::Info("Moneda en mi mano -> {}", plantilla->name);
        PonerEnMano(*ManoDar, *plantilla, plantilla->WorldPosition());
      }
    }
    // Each line is awaited, which keeps the separator ahead of the amount and delays
    // esperandoCambio until both are printed.
    co_await Launch(caja.ImprimirNuevaLinea(Recibo::Separador()));
    const std::string entrega = Recibo::Linea("entrega", dineroentregado);
    co_await Launch(caja.ImprimirNuevaLinea(entrega));
  }

  if (dineroentregado != precio) {
    IniciarPago();
    nucleo->pantalla->MostrarMensaje(Localized("darcambio"), "yellow");
    caja.esperandoCambio = true;
  } else {
    nucleo->pantalla->MostrarMensaje(Localized("gracias"), "yellow");
    Launch(caja.FinDeCompra());
  }
}

// Twenties while they fit, then the smallest piece worth more than the rest. So every total but a
// multiple of twenty leaves the player some change to give.
void Cliente::PagarRecursivo(float precio, std::vector<Node*>& monedasParaPagar, size_t index) {
  constexpr float kCentimos = 100;
  if (index >= denominaciones.size()) return;
  const auto valor = [](size_t i) { return static_cast<float>(denominaciones[i]); };
  const float debido = precio * kCentimos;

  // Moves on while the next piece is still worth more than the debt. For 3 it passes 20 and 10 and
  // stops at 5, because 2 is too small. The test is strict, so a debt of exactly 10 is paid with a
  // 20.
  if (index + 1 < denominaciones.size() && debido < valor(index + 1) * kCentimos) {
    PagarRecursivo(precio, monedasParaPagar, index + 1);
    return;
  }
  dineroentregado += valor(index);
  monedasParaPagar.push_back(nucleo->caja->moneda.at(denominaciones[index]));
  const float resto = debido - valor(index) * kCentimos;
  // A price of 37.5 takes a 20, leaves 17.5 and takes another 20, which makes 40. Any smaller
  // piece is worth more than the debt, so it leaves a negative rest and ends the recursion.
  if (resto > 0) PagarRecursivo(resto / kCentimos, monedasParaPagar, index);
}

void Cliente::PonerEnMano(Node& mano, const Node& plantilla, Vec2 worldPosition) {
  Node& pieza = mano.Instantiate(plantilla);
  pieza.SetWorldPosition(worldPosition);
  pieza.scale = {1, 1};
}

void Cliente::IniciarPago() {
  constexpr int kPrimerDiaConCambio = 10;
  if (nucleo->game->NivelDia == kPrimerDiaConCambio) Launch(nucleo->tutorial->TutorialDarCambio());
  mostrarManos = true;
  // A blink that is cut short here would leave the eyes shut.
  if (!EnGesto) OcultarCara();
  Animar(AnimarPago(true));
}

// Testing and clearing mostrarManos in one step makes a second call, or one after an exact
// payment, do nothing.
void Cliente::YaPagado() {
  if (std::exchange(mostrarManos, false)) Animar(AnimarPago(false));
}

// Plays the three frames forwards to pay, or as 2, 1, 0 to draw back. The hands with the money
// appear after the last forward frame and go before the first backward one. The sequence then
// ends, and the body holds its last frame until the next Animar.
Sequence Cliente::AnimarPago(bool pagando) {
  constexpr float kFrame = 0.1f;
  if (!pagando) MostrarManos(false);
  for (size_t i = 0; i < framePagar.size(); ++i) {
    Mostrar(*imagenBase, framePagar[pagando ? i : framePagar.size() - 1 - i]);
    co_await Seconds(kFrame);
  }
  if (pagando) MostrarManos(true);
}

void Cliente::MostrarManos(bool visibles) {
  ManoDar->SetActive(visibles);
  ManoRecibir->SetActive(visibles);
}

// Reacting.

void Cliente::GestoError() {
  // The word is spoken even when IeGesto shows nothing because another face is up.
  Decir("oh");
  Launch(IeGesto(FrameTriste));
}

void Cliente::GestoAcierto() {
  Decir("yeah");
  Launch(IeGesto(FrameFeliz));
}

// It runs apart from SecuenciaMovimiento, so a change of body animation does not cut it short.
Sequence Cliente::IeGesto(const Sprite* frame) {
  if (EnGesto) co_return;
  EnGesto = true;
  MostrarCara(frame);
  co_await Seconds(1);
  OcultarCara();
  EnGesto = false;
}

void Cliente::MostrarCara(const Sprite* cara) {
  ImageDelante->sprite = cara;
  ImageDelante->GetNode().SetActive(cara != nullptr);
}

void Cliente::OcultarCara() { ImageDelante->GetNode().Hide(); }

std::string Cliente::voz(const std::string& key) const {
  return fmt::format("{}_{}_{}", sexoHumanos[idCliente], LocalizationManager::Instance->GetVoz(),
                     key);
}

void Cliente::Decir(const std::string& palabra) { nucleo->sound->Sonido(voz(palabra), 1); }

}  // namespace checkout

/*
 * Poses additions on the display, judges the number typed, prints the receipt and counts out the
 * change. One keypad serves two questions, the scale's sticker sum and the belt's total, told
 * apart by the scale's esperandoTotal and the belt's modoCuenta. A right total launches the belt's
 * ConfirmarPago. While esperandoCambio is up, AgregarBillete adds to devuelto until it equals the
 * change, and FinDeCompra then closes the purchase and brings the next customer. refresco and
 * sumaEnPantalla keep messages and the awaited sum from covering each other.
 */
#include "counter/CajaRegistradora.h"

#include <array>

#include "audio/Sound.h"
#include "core/Game.h"
#include "counter/AnimationController.h"
#include "counter/Bascula.h"
#include "counter/CintaTransportadora.h"
#include "counter/Cliente.h"
#include "counter/Pantalla.h"
#include "counter/Recibo.h"
#include "tutorial/Tutorial.h"

namespace checkout {

void CajaRegistradora::OnCreate() {
  constexpr std::array kValores{1, 2, 5, 10, 20};
  // A table that is already filled is kept. Otherwise the templates must come in the order of
  // kValores, and fewer than five make at() throw.
  if (moneda.empty()) {
    for (size_t i = 0; i < kValores.size(); ++i) moneda[kValores[i]] = prefmoneda.at(i);
  }
  AsignarTeclado();
}

void CajaRegistradora::IniciarDia() {
  // Sequences stop first, so that a receipt or a delayed sum from before cannot write over what is
  // cleared below.
  StopSequences();
  GuardarTicket();
  cantidadIngresada.clear();
  textoSuma.clear();
  sumaEnPantalla = false;
  devuelto = 0;
  esperandoCambio = false;
}

// The keypad.

void CajaRegistradora::AsignarTeclado() {
  for (int cifra = 0; cifra <= 9; ++cifra) {
    Button* tecla = botonesNumericos.at(static_cast<size_t>(cifra));
    tecla->AddListener([this, cifra] { AgregarNumero(cifra); });
  }
  botonesNumericos.at(kTeclaConfirmar)->AddListener([this] { ConfirmarNumeroTeclado(); });
  botonesNumericos.at(kTeclaBorrar)->AddListener([this] { BorrarNumero(); });
}

// The belt stays in its counting mode until the total line has printed, by when a second right
// answer would have made the customer pay twice.
bool CajaRegistradora::EsperandoTotal() const {
  return nucleo->cinta->modoCuenta && !pago.Running();
}

bool CajaRegistradora::EsperandoNumero() const {
  return EsperandoTotal() || nucleo->bascula->esperandoTotal;
}

// Text that does not parse counts as 0, so confirming a shown sum with nothing typed is judged as
// an answer of 0.
float CajaRegistradora::NumeroTecleado() const {
  return static_cast<float>(ParseInt(cantidadIngresada).value_or(0));
}

// A fourth digit is dropped without a message, so 999 is the largest answer.
void CajaRegistradora::AgregarNumero(int numero) {
  constexpr size_t kMaxCifras = 3;
  nucleo->sound->Sonido("press", 1);
  Log::Info("teclado pulsar {}", numero);
  if (!EsperandoNumero()) {
    Log::Info("NINGUNA ACCION YA QUE NO ESPERAMOS RESULTADO");
  } else if (cantidadIngresada.size() < kMaxCifras) {
    cantidadIngresada += std::to_string(numero);
    ActualizarTextoUI();
  }
}

void CajaRegistradora::BorrarNumero() {
  nucleo->sound->Sonido("press", 1);
  if (!EsperandoNumero()) return;
  // Wipes the whole number, not just its last digit.
  cantidadIngresada.clear();
  ActualizarTextoUI();
}

void CajaRegistradora::ConfirmarNumeroTeclado() {
  nucleo->sound->Sonido("press", 1);
  // No answer to no question is not an error.
  if (cantidadIngresada.empty() && !sumaEnPantalla) return;
  const float numero = NumeroTecleado();
  if (nucleo->bascula->esperandoTotal) {
    if (!nucleo->bascula->ConfirmarTotal(numero)) return Fallar();
    Acertar();
  }
  if (EsperandoTotal()) {
    // The total is a sum of floats, so it is compared with a tolerance.
    if (!Approximately(numero, nucleo->cinta->preciototal)) return Fallar();
    Acertar();
    pago = Launch(nucleo->cinta->ConfirmarPago());
  }
}

void CajaRegistradora::Acertar() {
  // A wait still running would put the answered sum back over the message below.
  refresco.Stop();
  sumaEnPantalla = false;
  nucleo->cliente->GestoAcierto();
  cantidadIngresada.clear();
  nucleo->pantalla->MostrarMensaje(Localized("correcto"), "green");
}

// The message clears the digits, and a second later the same sum returns for another try.
void CajaRegistradora::Fallar() {
  ++nucleo->game->ErroresSuma;
  TaparSuma(MensajePantallaError());
  nucleo->cliente->GestoError();
}

void CajaRegistradora::ActualizarTextoUI() {
  nucleo->pantalla->MostrarTexto(textoSuma, cantidadIngresada);
  sumaEnPantalla = true;
  // Tested after every digit: for a total of 12 the prompt to confirm comes at "12", not at "1".
  if (nucleo->EnPasoTutorial(Nucleo::kBolsaPesada) && nucleo->cinta->modoCuenta &&
      Approximately(NumeroTecleado(), nucleo->cinta->preciototal)) {
    Launch(nucleo->tutorial->TutorialConfirmar());
  }
}

// In "3+5+" the last character that is not a plus is at 2, so three characters are kept and "="
// follows. With nothing but pluses, or no text, npos + 1 wraps to 0 and the result is "=".
std::string CajaRegistradora::CerrarSuma(const std::string& sumandos) {
  return sumandos.substr(0, sumandos.find_last_not_of('+') + 1) + "=";
}

Sequence CajaRegistradora::Sumar(std::string suma) {
  // Set before the wait, so that a digit typed during that second already shows beside the new
  // sum.
  textoSuma = suma;
  TaparSuma(ActualizarTrasUnSegundo());
  co_await Seconds(1);
  // Asked again after the wait, since the sum may have been answered meanwhile.
  if (nucleo->ModeTutorial && EsperandoNumero()) Launch(nucleo->tutorial->TutorialSumar());
}

void CajaRegistradora::AplazarSuma() {
  if (EsperandoNumero()) TaparSuma(ActualizarTrasUnSegundo());
}

Sequence CajaRegistradora::MensajePantallaError() {
  cantidadIngresada.clear();
  nucleo->pantalla->MostrarMensaje(Localized("error"), "red");
  co_await Seconds(1);
  ActualizarTextoUI();
}

Sequence CajaRegistradora::ActualizarTrasUnSegundo() {
  co_await Seconds(1);
  ActualizarTextoUI();
}

// Only the latest wait counts, so that each message gets its whole second.
void CajaRegistradora::TaparSuma(Sequence hastaReponerla) {
  // While the sum is covered, confirming with nothing typed is ignored and does not count as an
  // error.
  sumaEnPantalla = false;
  refresco.Stop();
  refresco = Launch(std::move(hastaReponerla));
}

// The receipt.

void CajaRegistradora::SacarTicket(const std::string& contenido) {
  // Kept because SacarTicketPagado builds the receipt again from these lines.
  productosTicket = contenido;
  Launch(ImprimirTicket(contenido));
}

Sequence CajaRegistradora::ImprimirTicket(std::string contenido) {
  Log::Info("margen ticket arriba");
  const size_t lineas = Split(contenido, '\n').size();
  Log::Info("lineas{}", lineas);
  textoticket->text = contenido;
  ticketFade->Show();
  // The text is already complete, and the paper reveals it line by line. At the default delay each
  // line takes 0.5 + 0.2 seconds, so three need about 2.1.
  for (size_t i = 0; i < lineas; ++i) co_await Launch(AvanzarPapel());
}

Sequence CajaRegistradora::SacarTicketPagado() {
  // The paid receipt replaces the whole text with the product lines plus the total, and so needs
  // to rise by only one line.
  const std::string conTotal = productosTicket + Recibo::Linea("total", nucleo->cinta->preciototal);
  co_await Launch(ImprimirPago(conTotal));
}

Sequence CajaRegistradora::ImprimirPago(std::string contenido) {
  textoticket->text = contenido;
  co_await Launch(AvanzarPapel());
}

Sequence CajaRegistradora::ImprimirNuevaLinea(std::string contenido) {
  textoticket->text += contenido;
  co_await Launch(AvanzarPapel());
}

Sequence CajaRegistradora::AvanzarPapel() {
  constexpr float kSegundos = 0.2f;
  co_await Seconds(delayBetweenLines);
  nucleo->sound->Sonido("printer", 1);
  const Vec2 unaLinea{0, moveAmount};
  co_await Launch(nucleo->AnimarMovimiento(ticketTransform, unaLinea, kSegundos));
}

void CajaRegistradora::GuardarTicket() {
  ticketFade->Hide();
  ticketTransform->position = {0, 0};
}

// The money.

void CajaRegistradora::AgregarBillete(int valorBillete) {
  if (!esperandoCambio) return;
  Cliente& cliente = *nucleo->cliente;
  const float total = nucleo->cinta->preciototal;
  Log::Info("{} - {} + {} debería ser >= {}", cliente.dineroentregado, total, devuelto,
            valorBillete);

  const float cambio = cliente.dineroentregado - total;
  const auto valor = static_cast<float>(valorBillete);
  // With 20 paid for a total of 13, the change is 7. After a piece of 5, another 5 is refused
  // because only 2 is still due, and a piece of 2 completes it. A refused piece adds an error and
  // leaves devuelto alone.
  if (cambio - devuelto < valor) {
    cliente.GestoError();
    Log::Info("Error, estás intentando devolver más de lo necesario.");
    ++nucleo->game->ErroresDevolucion;
    return;
  }

  cliente.GestoAcierto();
  devuelto += valor;
  const Node& plantilla = *moneda.at(valorBillete);
  CrearObjetoImagen(plantilla.WorldPosition(), plantilla);
  if (devuelto == cambio) {
    // Lowered before the close begins, so that further clicks cannot add money or launch a second
    // FinDeCompra.
    esperandoCambio = false;
    Launch(FinDeCompra());
  }
}

void CajaRegistradora::OnButtonClicked(const Node& boton, int indice) {
  if (indice < 0 || indice >= std::ssize(moneda)) {
    Log::Error("Índice de botón no válido o fuera de rango.");
    return;
  }
  Log::Info("Botón presionado: {}", boton.name);
  // The map is ordered by worth, so index 2 is the piece of 5. The range check above keeps
  // std::next from running past the end.
  CrearObjetoImagen(boton.WorldPosition(), *std::next(moneda.begin(), indice)->second);
}

void CajaRegistradora::CrearObjetoImagen(Vec2 posicionInicial, const Node& plantilla) {
  Cliente::PonerEnMano(*nucleo->cliente->ManoRecibir, plantilla, posicionInicial);
}

void CajaRegistradora::AsignarBilletes() {
  constexpr size_t kBotones = 4;
  for (size_t i = 0; i < kBotones; ++i) {
    Button& boton = *botonesBilletes.at(i);
    // "Billete_5" gives "5". A name without an underscore throws here, and one without a number
    // throws at value() below.
    const std::string valor = Split(boton.GetNode().name, '_').at(1);
    Log::Info("{}  -> {}", boton.GetNode().name, valor);
    boton.AddListener([this, billete = ParseInt(valor).value()] { AgregarBillete(billete); });
  }
}

// The close of a purchase.

Sequence CajaRegistradora::FinDeCompra() {
  Cliente& cliente = *nucleo->cliente;
  nucleo->cinta->Dinero->Hide();
  co_await Seconds(1);
  cliente.YaPagado();
  if (nucleo->nivel->devolucion) {
    // Read before devuelto is zeroed further down. Levels without change get no such line.
    const std::string cambio = Recibo::Linea("recibe", devuelto);
    co_await Launch(ImprimirNuevaLinea(cambio));
    Log::Info("Ya está todo devuelto. espera 2 segundos y continua.");
    co_await Seconds(1);
  }

  // Not awaited, so the customer walks off while the thanks are being printed.
  Launch(cliente.MoverPersonaje(Cliente::kEnLaCaja, Cliente::kSalida, 3, "bye"));
  nucleo->pantalla->MostrarMensaje(Localized("gracias"), "green");
  const std::string gracias = Localized("gracias") + "\n";
  co_await Launch(ImprimirNuevaLinea(gracias));
  co_await Seconds(1);

  if (nucleo->nivel->devolucion) {
    nucleo->AnimationController->PlayAnimation("cerrarcajon");
    nucleo->sound->Sonido("opencash_cerrar", 1);
  }
  devuelto = 0;
  // Belt and receipt are cleared only after the last line has printed, and before CrearCliente, so
  // the next purchase starts from nothing.
  nucleo->cinta->IniciarDia();
  GuardarTicket();
  co_await Seconds(2);
  cliente.CrearCliente();
}

}  // namespace checkout

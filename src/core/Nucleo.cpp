/*
 * Resets the counter for a new day, and provides the text and motion helpers that other components
 * share. The reset runs through the components in a fixed order, because goods pass between them.
 * The motions are coroutines that advance by the frame time and finish by setting the exact end
 * value, whatever the last step came to.
 */
#include "core/Nucleo.h"

#include "counter/AnimationController.h"
#include "counter/Bascula.h"
#include "counter/CajaRegistradora.h"
#include "counter/CintaTransportadora.h"
#include "counter/Cliente.h"
#include "counter/EscanerUI.h"
#include "counter/Marcadores.h"

namespace checkout {
namespace {

/// Drops every "<" with all up to the next ">" on its line.
std::u32string SinEtiquetas(const std::string& texto) {
  std::u32string letras = DecodeUtf8(texto);
  // An opening bracket without a ">" on its line is kept and the search moves past it, so "a<b>c"
  // gives "ac" but "3 < 4" is unchanged. After a removal the search resumes at the same index,
  // where the following text now stands.
  for (size_t open = letras.find(U'<'); open != std::u32string::npos;) {
    const size_t close = letras.find_first_of(U">\n", open);
    const bool isTag = close != std::u32string::npos && letras[close] == U'>';
    if (isTag) letras.erase(open, close - open + 1);
    open = letras.find(U'<', isTag ? open : open + 1);
  }
  return letras;
}

/// In 16-bit text units, of which the rarest characters take two.
int Longitud(std::u32string_view letras) {
  const auto dobles = std::ranges::count_if(letras, [](char32_t letra) { return letra > 0xffff; });
  return static_cast<int>(std::ssize(letras) + dobles);
}

}  // namespace

void Nucleo::IniciarDia() {
  GetWorld().GetPointer().Cancel();
  escaner->IniciarDia();
  marcadores->IniciarDia();
  AnimationController->IniciarDia();
  // The belt's own reset also runs between purchases, when its sequences must go on.
  cinta->StopSequences();

  // The scale hands its bag back to the belt, the belt destroys all goods, and only then may the
  // customer bring new ones.
  bascula->IniciarDia();
  caja->IniciarDia();
  cinta->IniciarDia();
  cliente->IniciarDia();
}

void Nucleo::BorrarHijos(const Node& padre) {
  for (const auto& hijo : padre.Children()) hijo->Destroy();
}

// For a width of 20, "Pera" and "4" leave 19 places before the amount: 4 for the label and 15 for
// the filler. The label is cut so that at least one filler fits. An amount that nearly fills the
// width still gets one filler, and the line then runs over. The filler must not be empty, since
// its first character is read with at().
std::string Nucleo::Rellenar(const std::string& inicio, const std::string& fin,
                             const std::string& relleno, int longitudMax) {
  std::u32string etiqueta = SinEtiquetas(inicio);
  const std::u32string importe = SinEtiquetas(fin);
  const int sitio = longitudMax - Longitud(importe);
  while (Longitud(etiqueta) > std::max(1, sitio - 1)) etiqueta.pop_back();

  const auto huecos = static_cast<size_t>(std::max(1, sitio - Longitud(etiqueta)));
  return fmt::format("\n{}<color=grey>{}</color>{}", EncodeUtf8(etiqueta),
                     EncodeUtf8(std::u32string(huecos, DecodeUtf8(relleno).at(0))),
                     EncodeUtf8(importe));
}

// The element may be destroyed while the sequence waits for a frame, so the Ref is tested again
// after each wait and before the next write.
Sequence Nucleo::AnimarMovimiento(Ref<Node> objeto, Vec2 desplazamiento, float duracion) const {
  Log::Info("moviendo ticket");
  if (!objeto) co_return;
  const Vec2 inicio = objeto->position;
  const Vec2 fin = inicio + desplazamiento;
  for (float tiempo = 0; tiempo < duracion;) {
    tiempo += DeltaTime();
    objeto->position = Lerp(inicio, fin, tiempo / duracion);
    co_await NextFrame();
    if (!objeto) co_return;
  }
  objeto->position = fin;
}

// Holds a plain pointer and never tests it, so the element must outlive the sequence. The position
// is set before time advances, which puts the first frame exactly at the start.
Sequence Nucleo::AnimarDesplazaro(Node* objeto, Vec2 inicio, Vec2 fin, Curve curva,
                                  float duracion) const {
  for (float tiempo = 0; tiempo < duracion;) {
    objeto->position = inicio + (fin - inicio) * curva(tiempo / duracion);
    tiempo += DeltaTime();
    co_await NextFrame();
  }
  objeto->position = fin;
}

// The shared pointer is taken by value, which keeps the material alive until the fade ends.
Sequence Nucleo::CambiarColorMaterial(std::shared_ptr<Material> material, Color inicio, Color fin,
                                      float duracion) const {
  for (float tiempo = 0; tiempo < duracion;) {
    material->MainColor() = Lerp(inicio, fin, tiempo / duracion);
    tiempo += DeltaTime();
    co_await NextFrame();
  }
  material->MainColor() = fin;
}

Sequence Nucleo::pruebaAnimartor() const {
  for (int paso = 0; paso < 4; ++paso) {
    co_await Seconds(2);
    AnimationController->PlayAnimation(paso % 2 == 0 ? "abrircajon" : "cerrarcajon");
  }
}

}  // namespace checkout

#include "zoneArret.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRK2TOV_AVEC_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VRK2TOV_AVEC_ASAN 1
#endif

#ifdef VRK2TOV_AVEC_ASAN

#include <link.h>
#include <pthread.h>
#include <sanitizer/allocator_interface.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// The allocations noted: an open-addressing table of addresses (a removed
// one leaves a tombstone) and the journal of the slots taken since the
// outermost zone opened, which is all that needs clearing.  The hooks run
// inside the allocator: nothing here may allocate.
constexpr std::size_t capacite = std::size_t(1) << 21;
constexpr std::size_t maxNotees = capacite / 2;
void* const tombe = reinterpret_cast<void*>(1);

void* adresses[capacite];
std::uint32_t journal[maxNotees];
std::size_t nbJournal = 0;
std::size_t nbEnVie = 0;
bool saturee = false;

int profondeur = 0;
pthread_t filDeLaZone;

std::size_t emplacement(const volatile void* p) {
  auto x = reinterpret_cast<std::uintptr_t>(p);
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return static_cast<std::size_t>(x) & (capacite - 1);
}

bool surveille() { return profondeur > 0 && pthread_equal(pthread_self(), filDeLaZone); }

void noterAllocation(const volatile void* p, std::size_t) {
  if (!surveille() || p == nullptr) return;
  if (nbJournal == maxNotees) {
    saturee = true;
    return;
  }
  std::size_t i = emplacement(p);
  while (adresses[i] != nullptr && adresses[i] != tombe) i = (i + 1) & (capacite - 1);
  if (adresses[i] == nullptr) journal[nbJournal++] = static_cast<std::uint32_t>(i);
  adresses[i] = const_cast<void*>(p);
  ++nbEnVie;
}

void noterLiberation(const volatile void* p) {
  if (!surveille() || p == nullptr) return;
  for (std::size_t i = emplacement(p); adresses[i] != nullptr; i = (i + 1) & (capacite - 1)) {
    if (adresses[i] == p) {
      adresses[i] = tombe;
      --nbEnVie;
      return;
    }
  }
}

void vider() {
  for (std::size_t k = 0; k < nbJournal; ++k) adresses[journal[k]] = nullptr;
  nbJournal = 0;
  nbEnVie = 0;
  saturee = false;
}

// How a block was allocated, told by the first frame of its allocation
// stack: the allocation function itself, whose address is learnt once by
// allocating with each of them.
enum class Forme { inconnue, objet, tableau };

struct FormeConnue {
  void* pc;
  Forme forme;
};
FormeConnue formes[4];

void* pcAllocation(void* p) {
  void* trace[1];
  int fil = 0;
  return __asan_get_alloc_stack(p, trace, 1, &fil) == 1 ? trace[0] : nullptr;
}

void apprendre(int k, void* p, Forme forme) {
  formes[k] = {pcAllocation(p), forme};
  if (forme == Forme::tableau) {
    ::operator delete[](p);
  } else {
    ::operator delete(p);
  }
}

Forme formeDe(void* p) {
  void* pc = pcAllocation(p);
  for (const FormeConnue& f : formes) {
    if (pc != nullptr && f.pc == pc) return f.forme;
  }
  return Forme::inconnue;
}

void installer() {
  static bool installe = false;
  if (installe) return;
  installe = true;
  apprendre(0, ::operator new(1), Forme::objet);
  apprendre(1, ::operator new[](1), Forme::tableau);
  apprendre(2, ::operator new(1, std::nothrow), Forme::objet);
  apprendre(3, ::operator new[](1, std::nothrow), Forme::tableau);
  if (__sanitizer_install_malloc_and_free_hooks(noterAllocation, noterLiberation) == 0) {
    std::fputs("ZoneArret: the allocator hooks are all taken\n", stderr);
    std::exit(1);
  }
}

// The live blocks noted, by address, for liberer: those that the thread's
// own storage still reaches are kept.
struct Bloc {
  std::uintptr_t debut;
  std::size_t taille;
  bool garde;
};
Bloc blocs[maxNotees];
std::size_t nbBlocs = 0;
std::size_t aVisiter[maxNotees];
std::size_t nbAVisiter = 0;

// Marks the block that holds the address, if any, for keeping.
void garderBlocDe(std::uintptr_t adresse) {
  Bloc* fin = blocs + nbBlocs;
  Bloc* b = std::upper_bound(blocs, fin, adresse,
                             [](std::uintptr_t a, const Bloc& x) { return a < x.debut; });
  if (b == blocs) return;
  --b;
  if (adresse >= b->debut + (b->taille > 0 ? b->taille : 1) || b->garde) return;
  b->garde = true;
  aVisiter[nbAVisiter++] = static_cast<std::size_t>(b - blocs);
}

void garderAtteintsDepuis(const void* debut, std::size_t taille) {
  const auto* mot = static_cast<const std::uintptr_t*>(debut);
  for (std::size_t k = 0; k < taille / sizeof *mot; ++k) garderBlocDe(mot[k]);
}

// What the thread's local storage points to (a cache a function keeps in a
// thread_local container, say) is the library's state, not what the stopped
// call left: the blocks it reaches, directly or through one another, stay.
void garderAtteintsDepuisLeStockageDuFil() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        for (int k = 0; k < info->dlpi_phnum; ++k) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[k];
          if (segment.p_type == PT_TLS && info->dlpi_tls_data != nullptr) {
            garderAtteintsDepuis(info->dlpi_tls_data, segment.p_memsz);
          }
        }
        return 0;
      },
      nullptr);
  while (nbAVisiter > 0) {
    const Bloc& b = blocs[aVisiter[--nbAVisiter]];
    garderAtteintsDepuis(reinterpret_cast<const void*>(b.debut), b.taille);
  }
}

// Walks the live addresses noted, the zone's hooks off.
template <class F>
void parcourirVivantes(F f) {
  int sauvee = profondeur;
  profondeur = 0;
  if (saturee) {
    std::fputs("ZoneArret: too many allocations to note; some are reported as leaks\n", stderr);
  }
  for (std::size_t k = 0; k < nbJournal; ++k) {
    void* p = adresses[journal[k]];
    if (p != nullptr && p != tombe) f(p);
  }
  vider();
  profondeur = sauvee;
}

}  // namespace

ZoneArret::ZoneArret() {
  installer();
  if (profondeur++ == 0) {
    vider();
    filDeLaZone = pthread_self();
  }
}

ZoneArret::~ZoneArret() { --profondeur; }

void ZoneArret::oublier() {
  parcourirVivantes([](void* p) { __lsan_ignore_object(p); });
}

void ZoneArret::liberer() {
  nbBlocs = 0;
  parcourirVivantes([](void* p) {
    blocs[nbBlocs++] = {reinterpret_cast<std::uintptr_t>(p), __sanitizer_get_allocated_size(p), false};
  });
  std::sort(blocs, blocs + nbBlocs, [](const Bloc& a, const Bloc& b) { return a.debut < b.debut; });
  garderAtteintsDepuisLeStockageDuFil();
  for (std::size_t k = 0; k < nbBlocs; ++k) {
    if (blocs[k].garde) continue;
    void* p = reinterpret_cast<void*>(blocs[k].debut);
    switch (formeDe(p)) {
      case Forme::objet:
        ::operator delete(p);
        break;
      case Forme::tableau:
        ::operator delete[](p);
        break;
      case Forme::inconnue:
        __lsan_ignore_object(p);
        break;
    }
  }
}

std::size_t ZoneArret::nbVivantes() { return nbEnVie; }

bool ZoneArret::active() { return true; }

#else

ZoneArret::ZoneArret() {}
ZoneArret::~ZoneArret() {}
void ZoneArret::oublier() {}
void ZoneArret::liberer() {}
std::size_t ZoneArret::nbVivantes() { return 0; }
bool ZoneArret::active() { return false; }

#endif

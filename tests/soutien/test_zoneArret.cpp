// Test zoneArret.cpp: what a stopped call leaves behind, forgotten or
// released.  Meaningful under AddressSanitizer only: elsewhere the zone notes
// nothing and these tests are skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "zoneArret.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define VRK2TOV_PROPRIETE(p) (__sanitizer_get_ownership(p) != 0)
#endif
#endif

namespace {

// Whether the block is still allocated.
bool alloue(const void* p) {
#ifdef VRK2TOV_PROPRIETE
  return VRK2TOV_PROPRIETE(p);
#else
  (void)p;
  return true;
#endif
}

struct Noeud {
  int valeur;
  Noeud* suivant;
};

// Keeps the compiler from leaving out an allocation that it can see freed.
template <class T>
T* garder(T* p) {
  asm volatile("" : : "g"(p) : "memory");
  return p;
}

}  // namespace

TEST(ZoneArret, NotesWhatIsLeftAndNothingElse) {
  if (!ZoneArret::active()) GTEST_SKIP() << "no AddressSanitizer";
  int* avant = garder(new int(1));
  {
    ZoneArret zone;
    int* rendu = garder(new int[4]);
    char* garde = garder(new (std::nothrow) char[8]);
    delete[] rendu;
    // Freed before the zone: forgotten by it.
    delete avant;
    EXPECT_EQ(ZoneArret::nbVivantes(), 1u);
    {
      ZoneArret interieure;  // nested zones note for the outermost one
      Noeud* n = garder(new Noeud{1, nullptr});
      EXPECT_EQ(ZoneArret::nbVivantes(), 2u);
      delete n;
    }
    EXPECT_EQ(ZoneArret::nbVivantes(), 1u);
    delete[] garde;
  }
}

TEST(ZoneArret, ReleasesTheBlocksMadeByNewAndOnlyForgetsTheOthers) {
  if (!ZoneArret::active()) GTEST_SKIP() << "no AddressSanitizer";
  Noeud* dehors = new Noeud{0, nullptr};
  Noeud* tete = nullptr;
  int* tableau = nullptr;
  char* sansException = nullptr;
  void* brut = nullptr;
  {
    ZoneArret zone;
    tete = new Noeud{1, new Noeud{2, nullptr}};
    tableau = new int[16];
    sansException = new (std::nothrow) char[3];
    brut = std::malloc(24);
    zone.liberer();
    EXPECT_EQ(ZoneArret::nbVivantes(), 0u);
  }
  // Each block made by new went back with its own delete (AddressSanitizer
  // would have stopped on a mismatch); the malloc block is left alone.
  EXPECT_FALSE(alloue(tete));
  EXPECT_FALSE(alloue(tableau));
  EXPECT_FALSE(alloue(sansException));
  EXPECT_TRUE(alloue(brut));
  EXPECT_TRUE(alloue(dehors));
  std::free(brut);
  delete dehors;
}

TEST(ZoneArret, ForgettingLeavesEverythingReadable) {
  if (!ZoneArret::active()) GTEST_SKIP() << "no AddressSanitizer";
  Noeud* n = nullptr;
  {
    ZoneArret zone;
    n = new Noeud{7, new Noeud{8, nullptr}};
    zone.oublier();
    EXPECT_EQ(ZoneArret::nbVivantes(), 0u);
  }
  // Still allocated, and not reported as a leak at exit once dropped.
  EXPECT_EQ(n->suivant->valeur, 8);
  n = nullptr;
}

TEST(ZoneArret, KeepsWhatTheThreadsOwnStorageReaches) {
  if (!ZoneArret::active()) GTEST_SKIP() << "no AddressSanitizer";
  // A cache kept between calls, which a stopped call happened to grow: its
  // buffer, the strings it holds and their characters are state, not waste.
  static thread_local std::vector<std::string*> cache;
  Noeud* perdu = nullptr;
  {
    ZoneArret zone;
    cache.push_back(new std::string(40, 'x'));
    perdu = garder(new Noeud{1, nullptr});
    zone.liberer();
  }
  EXPECT_FALSE(alloue(perdu));
  ASSERT_EQ(cache.size(), 1u);
  EXPECT_TRUE(alloue(cache.data()));
  EXPECT_EQ(*cache[0], std::string(40, 'x'));
  delete cache[0];
  cache.clear();
  cache.shrink_to_fit();
}

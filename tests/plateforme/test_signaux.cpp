// Test signaux.cpp: the files removed when a signal or exit ends the
// process, the dispositions left alone, the signals held.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "signaux.h"
#include "soutien.h"

namespace {

std::string fichierNeuf(const std::string& nom) { return ecrireFichier(nom, "provisoire"); }

void sansCoeur() {
  struct rlimit zero = {0, 0};
  setrlimit(RLIMIT_CORE, &zero);
}

}  // namespace

// Each signal that ends the process removes what is inscribed, then ends
// it as it would have: the parent sees the very signal.
TEST(Signaux, EachSignalRemovesTheFilesThenEndsTheProcessAsItWould) {
  for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXFSZ}) {
    SCOPED_TRACE(signal);
    const std::string chemin = fichierNeuf("signal-" + std::to_string(signal));
    EXPECT_EXIT(
        {
          sansCoeur();
          inscrireRetrait(chemin.c_str());
          raise(signal);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_FALSE(existe(chemin));
  }
}

// exit (a stop) removes what is inscribed, and only in the process that
// inscribed it: a child made by fork that exits leaves the parent's file.
// A file forgotten is left.
TEST(Signaux, ExitRemovesTheFilesOfItsOwnProcessOnly) {
  const std::string garde = fichierNeuf("garde"), oublie = fichierNeuf("oublie"),
                    parent = fichierNeuf("parent");
  EXPECT_EXIT(
      {
        inscrireRetrait(garde.c_str());
        oublierRetrait(inscrireRetrait(oublie.c_str()));
        std::exit(3);
      },
      testing::ExitedWithCode(3), "");
  EXPECT_FALSE(existe(garde));
  EXPECT_TRUE(existe(oublie));

  const int place = inscrireRetrait(parent.c_str());
  ASSERT_GE(place, 0);
  pid_t enfant = fork();
  if (enfant == 0) std::exit(0);
  int statut = 0;
  waitpid(enfant, &statut, 0);
  EXPECT_TRUE(existe(parent));
  oublierRetrait(place);
}

// A signal the process ignores stays ignored, and a handler of its own
// stays its own: only default actions are taken over.
TEST(Signaux, IgnoredSignalsAndTheCallersHandlersAreLeftAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string chemin = fichierNeuf("dispositions");
  EXPECT_EXIT(
      {
        signal(SIGTERM, SIG_IGN);
        signal(SIGINT, [](int) { _exit(7); });
        inscrireRetrait(chemin.c_str());
        raise(SIGTERM);
        raise(SIGINT);
      },
      testing::ExitedWithCode(7), "");
  // The caller's handler ended the process without exit: the file stays.
  EXPECT_TRUE(existe(chemin));
}

// While held, a signal waits: what is done in between is done, and the
// signal ends the process when the hold goes.
TEST(Signaux, AHeldSignalEndsTheProcessWhenTheHoldGoes) {
  const std::string chemin = fichierNeuf("retenu"), marque = repertoireTemporaire() + "/marque";
  EXPECT_EXIT(
      {
        inscrireRetrait(chemin.c_str());
        {
          SignauxRetenus retenus;
          raise(SIGTERM);
          ecrireFichier("marque", "fait");
        }
        ecrireFichier("marque", "trop tard");
      },
      testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(lireFichier(marque), "fait");
  EXPECT_FALSE(existe(chemin));
}

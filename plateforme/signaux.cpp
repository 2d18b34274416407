#include "signaux.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "systeme.h"

namespace {

// The signals whose default action ends the process and that a user, a
// terminal, a pipe or a file size limit sends.
constexpr int signauxDeFin[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGXFSZ};

// A fixed table, so that the handler reads it without taking a lock or
// memory.  A place is free, being filled or emptied, or holds a file.
enum EtatPlace { LIBRE, EN_COURS, INSCRITE };
constexpr int NB_PLACES = 64;
constexpr std::size_t LG_CHEMIN = 4096;

struct Place {
  std::atomic<int> etat{LIBRE};
  // A child made by fork inherits the table; only the process that made a
  // file removes it.
  pid_t processus = 0;
  char chemin[LG_CHEMIN] = {};
};
// Every member initialized, the table is made by the compiler, all zeros,
// and costs nothing at the start: initialized by code, it would touch one
// page of memory for each of its 64 places (260 KB) before main.
Place places[NB_PLACES];
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the table");

sigset_t ensembleDeFin() {
  sigset_t ensemble;
  sigemptyset(&ensemble);
  for (int s : signauxDeFin) sigaddset(&ensemble, s);
  return ensemble;
}

void retirerInscrits() {
  const pid_t moi = getpid();
  for (Place& p : places) {
    if (p.etat.load() == INSCRITE && p.processus == moi) appelsSysteme().retirer(p.chemin);
  }
}

void retirerALaSortie() { retirerInscrits(); }

extern "C" void finParSignal(int signal) {
  retirerInscrits();
  // The signal again, with its default action: it waits while this handler
  // runs (the handler holds it) and ends the process once let through.
  struct sigaction defaut;
  std::memset(&defaut, 0, sizeof defaut);
  defaut.sa_handler = SIG_DFL;
  sigemptyset(&defaut.sa_mask);
  sigaction(signal, &defaut, nullptr);
  raise(signal);
  sigset_t seul;
  sigemptyset(&seul);
  sigaddset(&seul, signal);
  pthread_sigmask(SIG_UNBLOCK, &seul, nullptr);
}

void prendreLesSignaux() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = finParSignal;
  // No other of these signals comes while one is handled.
  action.sa_mask = ensembleDeFin();
  for (int s : signauxDeFin) {
    struct sigaction avant;
    if (sigaction(s, nullptr, &avant) != 0) continue;
    if ((avant.sa_flags & SA_SIGINFO) == 0 && avant.sa_handler == SIG_DFL) {
      sigaction(s, &action, nullptr);
    }
  }
  std::atexit(retirerALaSortie);
}

}  // namespace

int inscrireRetrait(const char* chemin) {
  static std::once_flag une;
  std::call_once(une, prendreLesSignaux);
  const std::size_t n = std::strlen(chemin);
  if (n >= LG_CHEMIN) return -1;
  for (int i = 0; i < NB_PLACES; ++i) {
    int libre = LIBRE;
    if (!places[i].etat.compare_exchange_strong(libre, EN_COURS)) continue;
    std::memcpy(places[i].chemin, chemin, n + 1);
    places[i].processus = getpid();
    places[i].etat.store(INSCRITE);
    return i;
  }
  return -1;
}

void oublierRetrait(int place) {
  if (place < 0 || place >= NB_PLACES) return;
  places[place].etat.store(LIBRE);
}

SignauxRetenus::SignauxRetenus() {
  const sigset_t ensemble = ensembleDeFin();
  pthread_sigmask(SIG_BLOCK, &ensemble, &avant_);
}

SignauxRetenus::~SignauxRetenus() { pthread_sigmask(SIG_SETMASK, &avant_, nullptr); }

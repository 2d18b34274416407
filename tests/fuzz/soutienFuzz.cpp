#include "soutienFuzz.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "arret.h"
#include "paramLocale.h"

// Every fopen and fclose of the library and of the targets goes through
// these (the targets are linked with --wrap=fopen,--wrap=fclose), so that the
// files a stopped call left open can be closed.
extern "C" FILE* __real_fopen(const char* chemin, const char* mode);
extern "C" int __real_fclose(FILE* flux);

namespace {

// The files opened since the current call began and not closed yet; a call
// opens two at most.
constexpr int maxOuverts = 16;
FILE* ouverts[maxOuverts];
int nbOuverts = 0;
bool dansUnAppel = false;

}  // namespace

extern "C" FILE* __wrap_fopen(const char* chemin, const char* mode) {
  FILE* flux = __real_fopen(chemin, mode);
  if (flux != nullptr && dansUnAppel) {
    if (nbOuverts == maxOuverts) fuzz::signaler("more than %d files open in one call", maxOuverts);
    ouverts[nbOuverts++] = flux;
  }
  return flux;
}

extern "C" int __wrap_fclose(FILE* flux) {
  for (int k = 0; k < nbOuverts; ++k) {
    if (ouverts[k] == flux) {
      ouverts[k] = ouverts[--nbOuverts];
      break;
    }
  }
  return __real_fclose(flux);
}

namespace fuzz {

namespace {

std::string repertoireTemporaire;
FILE* nul = nullptr;
std::vector<std::string> fichiersEcrits;

void lancerArret(int statut) { throw Arret{statut}; }

void nettoyer() {
  for (const std::string& nom : fichiersEcrits) unlink(nom.c_str());
  rmdir(repertoireTemporaire.c_str());
}

}  // namespace

void initialiser() {
  initialiserLocale();
  const char* tmp = std::getenv("TMPDIR");
  std::string modele = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vrk2tov-fuzz-XXXXXX";
  std::vector<char> nom(modele.begin(), modele.end());
  nom.push_back('\0');
  if (mkdtemp(nom.data()) == nullptr) signaler("cannot make a temporary directory from %s", modele.c_str());
  repertoireTemporaire = nom.data();
  std::atexit(nettoyer);
  nul = __real_fopen("/dev/null", "w");
  if (nul == nullptr) signaler("cannot open /dev/null");
  fichiersEcrits.reserve(8);
}

const std::string& repertoire() { return repertoireTemporaire; }

FILE* fluxNul() { return nul; }

std::string ecrireFichier(const char* nom, const std::uint8_t* octets, std::size_t n) {
  std::string chemin = repertoireTemporaire + "/" + nom;
  FILE* f = __real_fopen(chemin.c_str(), "w");
  if (f == nullptr) signaler("cannot write %s", chemin.c_str());
  if (n > 0 && std::fwrite(octets, 1, n, f) != n) signaler("cannot write %s", chemin.c_str());
  __real_fclose(f);
  bool connu = false;
  for (const std::string& e : fichiersEcrits) connu = connu || e == chemin;
  if (!connu) fichiersEcrits.push_back(chemin);
  return chemin;
}

FILE* ouvrirOctets(const std::uint8_t* octets, std::size_t n) {
  // A file rather than fmemopen: the C library gives its memory streams no
  // wide side, and the wide readers would crash on them.
  std::string chemin = ecrireFichier("flux", octets, n);
  FILE* flux = __real_fopen(chemin.c_str(), "r");
  if (flux == nullptr) signaler("cannot read %s back", chemin.c_str());
  return flux;
}

std::wstring motKatakana(FuzzedDataProvider& donnees, std::size_t max) {
  std::wstring mot;
  std::size_t n = donnees.ConsumeIntegralInRange<std::size_t>(0, max);
  for (std::size_t i = 0; i < n && donnees.remaining_bytes() > 0; ++i) {
    std::uint8_t octet = donnees.ConsumeIntegral<std::uint8_t>();
    if (octet < 0xF0) {
      mot += static_cast<wchar_t>(0x30A0 + octet % 0x60);
    } else if (octet < 0xF8) {
      mot += static_cast<wchar_t>(0xFF66 + donnees.ConsumeIntegralInRange(0, 0x37));
    } else if (octet < 0xFC) {
      mot += static_cast<wchar_t>(0x3041 + donnees.ConsumeIntegralInRange(0, 0x55));
    } else {
      mot += static_cast<wchar_t>(donnees.ConsumeIntegralInRange(1, 0x10FFFF));
    }
  }
  return mot;
}

void signaler(const char* format, ...) {
  char message[512];
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  // The sanitizers' report stream stays open when libFuzzer closes the
  // standard error stream of the target (-close_fd_mask).
  std::string ligne = std::string("vrk2tov fuzz finding: ") + message;
  __sanitizer_report_error_summary(ligne.c_str());
  __sanitizer_print_stack_trace();
  // A deliberate crash: libFuzzer keeps the input that caused it.
  std::abort();
}

namespace detail {

void installerInterception() { definirGestionnaireArret(lancerArret); }

void retirerInterception() {
  definirGestionnaireArret(nullptr);
  dansUnAppel = false;
}

void debutAppel() {
  nbOuverts = 0;
  dansUnAppel = true;
}

int fichiersRestes() { return nbOuverts; }

void fermerFichiersRestes() {
  while (nbOuverts > 0) __wrap_fclose(ouverts[nbOuverts - 1]);
}

}  // namespace detail

}  // namespace fuzz

// The set-up of the targets that need no more; a target's own definition
// takes its place.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int*, char***) {
  fuzz::initialiser();
  return 0;
}

#include "platform/ui_services.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
UiServices* installed = nullptr;
}

UiServices& Ui() {
  if (installed == nullptr) {
    std::fputs("orlenta: no user-interface services installed\n", stderr);
    std::abort();
  }
  return *installed;
}

UiServices* InstallUiServices(UiServices* services) {
  UiServices* previous = installed;
  installed = services;
  return previous;
}

}  // namespace platform

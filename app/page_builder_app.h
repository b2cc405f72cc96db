#pragma once

#include "platform/win_app.h"

class CPageBuilderApp : public CWinApp {
 public:
  CPageBuilderApp();
  bool InitInstance() override;
};

#include "platform/TrayIcon.h"

TrayIcon::~TrayIcon() = default;

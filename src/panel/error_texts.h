// What the main window tells the pilot when the link or a file fails: the
// core says what went wrong as codes, these word it.
#pragma once

#include <QString>
#include <cstddef>

#ifndef _WIN32
#include "controls/framework/message_service.h"
#include "link/device_access.h"
#include "link/firmware_upgrade.h"
#endif
#include "link/port_open.h"
#include "link/regular_file.h"
#include "settings_file/settings_file.h"

namespace velm {

// The largest firmware file the upgrade takes; the unit's firmware is a
// small fraction of it.
inline constexpr std::size_t kFirmwareFileLimit = 4u << 20;

// A system error number in a few words.
QString ErrorText(int error);

// Why the port could not be opened, with the device, for the status line.
// Empty when it was opened, and "VELM尚未连接！" when no port was chosen.
QString PortOpenText(const PortOpenResult& result);

#ifndef _WIN32
// "No permission", with what would let this user open the device: joining
// the device's group, logging in again, or (when only its owner may use it)
// an ACL or a udev rule.
QString NoPermissionText(const QString& device, const DeviceAccess& access);
#endif

// Why a firmware file is refused before anything is sent; empty for a file
// that can be sent. An empty file is refused.
QString FirmwareFileText(const FileReadResult& result, std::size_t size, const QString& path);

// The icon the message at the end of a firmware upgrade carries:
// information when done, a warning when not started, stopped by the pilot
// or not confirmed at its end, an error when it failed.
MessageService::Icon UpgradeIcon(UpgradeResult result);

// Why a backup cannot be restored, in a few words.
QString BackupDamageText(BackupDamage damage);

// Why a settings file was not read or not saved; empty when it was.
QString SettingsReadText(const SettingsFileResult& result, const QString& path);
QString SettingsSaveText(const SettingsFileResult& result, const QString& path);

}  // namespace velm

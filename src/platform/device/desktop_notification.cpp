/*
 * Sends one Notify call to the desktop over a D-Bus connection that is opened for that call and
 * closed again before the function returns. The helpers append the arguments through one iterator,
 * in the order that the service expects. A failure at any step ends quietly: neither the caller
 * nor the log hears of it.
 */
#include "platform/device/desktop_notification.h"

#include <dbus/dbus.h>

#include "platform/options.h"

namespace platform {
namespace {

// Serves as both the bus name and the interface name of the call.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kServicePath = "/org/freedesktop/Notifications";
constexpr int kReplyMilliseconds = 1000;

void AppendText(DBusMessageIter& arguments, const std::string& text) {
  const char* value = dbus_validate_utf8(text.c_str(), nullptr) ? text.c_str() : "";  // the bus aborts on bad UTF-8
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&value));
}

void AppendEmptyArray(DBusMessageIter& arguments, const char* signature) {
  DBusMessageIter array;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, signature, &array);
  dbus_message_iter_close_container(&arguments, &array);
}

}  // namespace

void PostDesktopNotification(const std::string& title, const std::string& text, const std::string& iconFile) {
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
  if (bus == nullptr) return;
  // Without this, libdbus ends the whole process when the bus goes away.
  dbus_connection_set_exit_on_disconnect(bus, FALSE);

  if (DBusMessage* call = dbus_message_new_method_call(kService, kServicePath, kService, "Notify")) {
    const dbus_uint32_t replacesNothing = 0;
    const dbus_int32_t defaultDuration = -1;
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call, &arguments);
    AppendText(arguments, std::string(kGameName));
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replacesNothing);
    AppendText(arguments, iconFile);
    AppendText(arguments, title);
    AppendText(arguments, text);
    AppendEmptyArray(arguments, "s");     // actions
    AppendEmptyArray(arguments, "{sv}");  // hints
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &defaultDuration);
    // Waiting also pushes the message out before the connection is closed. A null reply means an
    // error or a timeout, and leaves nothing to release.
    if (DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, kReplyMilliseconds, nullptr)) {
      dbus_message_unref(reply);
    }
    dbus_message_unref(call);
  }
  // A private connection must be closed before its last reference is dropped.
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
}

}  // namespace platform

/*
 * Registers the input, event and session services with a container under the interfaces they
 * implement. The installers do not call one another.
 */
#include "foundation/util/module_installers.hpp"

#include "engine/scene/factories.hpp"
#include "foundation/util/application_events.hpp"
#include "foundation/util/event_system_handler.hpp"
#include "foundation/util/session_service.hpp"

namespace mornetta {

void InputCoreInstaller::InstallBindings(Container& container) const {
  BindNewObject(container, Prototype<EventSystemHandler>("Event System Handler")).As<IEventSystemHandler>().Eager();
}

void ApplicationEventSystemInstaller::InstallBindings(Container& container) {
  BindNewObject(container, Prototype<ObjectEventsListener>("Object Events Listener")).As<IObjectEventsListener>();
  container.Bind<ApplicationEventsInvoker>().As<IApplicationEventsListenerCollector>().Driven();
}

// The service's constructor takes an IApplicationEventsListenerCollector, which the installer
// above binds. One binding covers both of its interfaces.
void SessionTrackerInstaller::InstallBindings(Container& container) {
  container.Bind<SessionService>().As<ISessionsTracker, IFocusSessionTracker>();
}

}  // namespace mornetta

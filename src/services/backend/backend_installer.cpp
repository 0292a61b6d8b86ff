/*
 * Registers the backend modules in one container, from the deployment settings up to the login and
 * the remote segmentation settings.
 */
#include "services/backend/backend_installer.hpp"

#include "engine/container/container.hpp"
#include "services/backend/authorized_http_service.hpp"
#include "services/backend/login_service.hpp"
#include "services/deployment_settings.hpp"
#include "services/remote_config/segmentation_installers.hpp"

namespace mornetta {

void BackendInstaller::InstallBindings(Container& container) {
  DeploymentSettingsInstaller::InstallBindings(container);
  HttpServiceInstaller::InstallBindings(container);
  UserServiceInstaller::InstallBindings(container);
  // Resolves the settings while the bindings are still being made, so the deployment settings
  // installer has to run before this line.
  AuthorizedHttpServiceInstaller::InstallBindings(container, container.Resolve<DeploymentSettings>().backend);
  VantorelLoginServiceInstaller::InstallBindings(container);
  RemoteSegmentationSettingsInstaller::InstallBindings(container);
}

}  // namespace mornetta

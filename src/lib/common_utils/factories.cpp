#include "lib/common_utils/factories.hpp"

namespace com::vantorel::common_utils {
namespace {

// What was injected may refer into the child container, so that lives as long as the object.
struct ChildContainer final : mornetta::Component {
  explicit ChildContainer(mornetta::Container& parent) : container(&parent) {}

  mornetta::Container container;
};

}  // namespace

mornetta::Node& SimpleComponentFactory<>::CreateWith(const mornetta::ObjectTemplate& prototype, mornetta::Node& parent,
                                                     const Installer& install) {
  const auto object = prototype.Build();
  auto& child = object->Add<ChildContainer>(_container).container;
  if (install) install(child, *object);
  object->Inject(child);
  object->SetParent(parent, false);
  return *object;
}

}  // namespace com::vantorel::common_utils

#pragma once

#include "foundation/ui/page_indicator.hpp"

// The events' carousel has a paginator of its own.
namespace mornetta::Dialogs {

using Paginator = PageIndicator;

}  // namespace mornetta::Dialogs

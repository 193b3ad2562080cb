/*
 * Builds a template's catalogue path from the enumerator's own spelling, so renaming an enumerator
 * changes which template is looked up.
 */
#include "foundation/view/ui_view_id.h"

#include "engine/core/enum_name.h"

namespace game::UIViewId {

std::string Path(Views view) { return "UI/Views/" + std::string(engine::EnumName(view)); }

std::string Path(Dialogs dialog) { return "UI/Dialogs/" + std::string(engine::EnumName(dialog)); }

}  // namespace game::UIViewId

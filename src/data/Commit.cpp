/*
 * Turns a failed retaining commit into a retaining rollback, a message and false, even when the
 * rollback itself throws as well.
 */
#include "data/Commit.h"

#include "kit/ui/Seams.h"

namespace data {

bool commitRetainingOrWarn(kit::db::Transaction& t, const QString& message)
{
    try {
        t.commitRetaining();
        return true;
    } catch (const std::exception&) {
        try {
            t.rollbackRetaining();
        } catch (const std::exception&) {
        }
        kit::ui::prompts().message(message);
        return false;
    }
}

}  // namespace data

// What every data-aware control tells about its binding, so that code that
// knows only a field's name (a failed post) can find the control showing it.
#pragma once

#include <QString>

namespace kit::db {
class Query;
}

namespace kit::ui {

class DataBound {
public:
    virtual ~DataBound() = default;
    virtual QString dataField() const = 0;
    virtual kit::db::Query* boundDataset() const = 0;
};

}  // namespace kit::ui

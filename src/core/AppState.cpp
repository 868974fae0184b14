/*
 * Fills every field from the settings table's defaults, with no screen known yet.
 */
#include "core/AppState.h"

#include "core/SettingsTable.h"

AppState::AppState()
{
    SettingsTable::setDefaults(*this, {});
}

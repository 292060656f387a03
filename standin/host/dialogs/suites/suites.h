// The dialog manager as plug-ins see it: its objects behind the operations of the suites.
#pragma once

namespace quilhost {

/// Offers all of the suites. Needs no display.
void ProvideDialogManager();

void ProvideDialogSuites();
void ProvideDrawingSuites();
void ProvideItemSuites();
void ProvideListSuites();
void ProvideToolkitSuites();

} // namespace quilhost

// The maker's web page that 作者HP opens: the built-in address and the check
// of an address the settings file names.
#pragma once

#include <QString>

// The maker's web page unless the settings file names another.
extern const QString MakerHomePage;
// address when it is an http or https address with a host, else MakerHomePage:
// the browser is never handed a local file or another kind of address.
QString HomePage_Checked(const QString& address);

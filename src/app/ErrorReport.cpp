// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include "app/ErrorReport.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Vendor.h"

// Three outcomes. An EUserMessage is shown with its own kind and caption, and the call returns
// true. An EPostRefused shows its notice as an error but returns false, so the caller still
// reports it. Any other exception shows nothing and returns false.
bool ShowUserMessage(const std::exception& error) {
    if (const auto* message = dynamic_cast<const EUserMessage*>(&error)) {
        Dialogs().ShowMessage(message->Kind(), message->Message(), message->Caption());
        return true;
    }
    if (const auto* refused = dynamic_cast<const EPostRefused*>(&error))
        Dialogs().Error(refused->Notice());
    return false;
}

QString PasswordProtectedText() {
    return QCoreApplication::translate("ErrorReport", " This timeline cannot be edited as it is password protected.\r\n\r\n"
                          "Go to File | Properties to unlock if you have the password.");
}

// %1 receives the error message and %2 receives VendorSupportEmail(), in whatever order the
// translation places them.
QString ProblemText(const QString& message) {
    // One text with the error and the address as arguments: a translation may place them anywhere.
    return QCoreApplication::translate("ErrorReport", "There has been a problem.\r\n\r\nThe exact error was : [%1]\r\n\r\n"
                          "Please take a screen shot by pressing the Print Screen button on your keyboard, "
                          "press ctrl+V to paste it into an email and send it to %2"
                          " together with the task you were attempting when the error occurred.\r\n\r\n"
                          "Please accept our apologies. Corvane is stringently tested and widely used however, "
                          "as with any software problems occur from time to time with various situations / "
                          "system setups. We will look into it immediately and respond within 24hrs.")
        .arg(message, VendorSupportEmail());
}

// EReadOnlyError is tested first, so a locked-table failure gets the password text even if it is
// also an EVzError. A plain std::exception has its what() decoded as local 8-bit text.
QString ErrorReportText(const std::exception& error) {
    if (dynamic_cast<const EReadOnlyError*>(&error))
        return PasswordProtectedText();
    if (const auto* vz = dynamic_cast<const EVzError*>(&error))
        return ProblemText(vz->Message());
    return ProblemText(QString::fromLocal8Bit(error.what()));
}

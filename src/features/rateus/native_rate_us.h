#pragma once

#include <string>

/// A request for the native rate dialog: its texts, its three buttons and the store link that rating opens.
class NativeRateUS {
public:
    NativeRateUS(std::string title, std::string message);
    NativeRateUS(std::string title, std::string message, std::string yes, std::string later, std::string no);

    void SetAppLink(std::string link);
    /// Shows the dialog.
    void InitRateUS();

    std::string title, message;
    std::string yes = "Rate", later = "Later", no = "No, thanks";
    std::string appLink;
};

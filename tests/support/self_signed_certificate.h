#pragma once

#include <memory>
#include <string>

/// A certificate for 127.0.0.1 made afresh and signed by itself, which no system trusts, for test servers that speak
/// TLS.
struct SelfSignedCertificate {
    /// OpenSSL's server context presenting the certificate, kept out of this header.
    std::shared_ptr<void> serverContext;
    /// The certificate in PEM form, for a client that is to trust it.
    std::string pem;
};

SelfSignedCertificate MakeSelfSignedCertificate();

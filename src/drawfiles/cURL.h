// Splits an address into its parts, the way the download needs them.
#pragma once

#include <cstdint>
#include <string>

class cURL {
public:
    // Fills the parts from the address; true when it could be split.
    bool GetURL(const std::string& adresse);

    const std::string& URLExtraInfo() const { return extra_; }
    const std::string& URLPath() const { return pfad_; }
    const std::string& Password() const { return passwort_; }
    const std::string& UserName() const { return benutzer_; }
    int32_t Port() const { return port_; }
    const std::string& HostName() const { return host_; }
    const std::string& Scheme() const { return schema_; }
    // 3 for plain HTTP, 4 for HTTPS, 1 for FTP, -1 when no scheme was recognised.
    int32_t lScheme() const { return lSchema_; }

private:
    std::string extra_, pfad_, passwort_, benutzer_, host_, schema_;
    int32_t port_ = 0;
    int32_t lSchema_ = -1;
};

// The last path segment of an address path (the whole path when it has no "/").
std::string LetzterPfadteil(const std::string& pfad);

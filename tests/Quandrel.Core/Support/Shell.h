#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace Quandrel::Testing {

/// What a shell command prints, for checking our formats against the tools that everyone else reads them with.
inline std::string OutputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    for (int byte = std::fgetc(pipe.get()); byte != EOF; byte = std::fgetc(pipe.get())) {
        output += static_cast<char>(byte);
    }
    return output;
}

/// Decrypts a file of salt and ciphertext with the openssl command, as docs/saving.md does.
inline std::string DecryptWithOpenssl(const std::string& file, const std::string& password) {
    return OutputOf("file='" + file + "' password='" + password + "'" + R"sh(
        salt=$(head -c 32 "$file" | od -An -v -tx1 | tr -d ' \n')
        secret=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt "pass:$password" -kdfopt "hexsalt:$salt" \
                 -kdfopt iter:100 PBKDF2 | tr -d ':\n')
        tail -c +33 "$file" | openssl enc -d -aes-256-cbc -K "$(echo $secret | cut -c1-64)" -iv "$(echo $secret | cut -c65-)")sh");
}

inline std::string HmacWithOpenssl(const std::string& key, const std::string& text) {
    return OutputOf("printf %s '" + text + "' | openssl dgst -sha256 -hmac '" + key + "' -r").substr(0, 64);
}

} // namespace Quandrel::Testing

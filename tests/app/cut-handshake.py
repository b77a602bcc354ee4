#!/usr/bin/env python3
"""An X display that cuts every connection during its handshake: it passes the client's
setup request on to a real X server, the first BYTES bytes of the server's answer back, and
then closes. It takes the first free display number, reserved by a lock file as an X server
reserves it, and prints that number once it listens.

Usage: cut-handshake.py REAL_DISPLAY_NUMBER BYTES"""

import os
import signal
import socket
import sys
import threading

SOCKETS = "/tmp/.X11-unix"


def reserve_display():
    for number in range(200, 1000):
        lock = f"/tmp/.X{number}-lock"
        try:
            descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(descriptor, f"{os.getpid():10d}\n".encode())
        os.close(descriptor)
        path = f"{SOCKETS}/X{number}"
        listener = socket.socket(socket.AF_UNIX)
        try:
            listener.bind(path)
        except OSError:
            os.unlink(lock)
            continue
        return number, lock, path, listener
    sys.exit("no free display number")


def serve(client, real_path, limit):
    server = socket.socket(socket.AF_UNIX)
    server.connect(real_path)

    def requests():
        try:
            while data := client.recv(65536):
                server.sendall(data)
        except OSError:
            pass

    threading.Thread(target=requests, daemon=True).start()
    passed = 0
    try:
        while passed < limit and (data := server.recv(limit - passed)):
            client.sendall(data)
            passed += len(data)
    except OSError:
        pass
    client.shutdown(socket.SHUT_RDWR)
    client.close()
    server.close()


def main():
    real_path = f"{SOCKETS}/X{int(sys.argv[1])}"
    limit = int(sys.argv[2])
    number, lock, path, listener = reserve_display()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        listener.listen(8)
        print(number, flush=True)
        while True:
            client, _ = listener.accept()
            threading.Thread(target=serve, args=(client, real_path, limit), daemon=True).start()
    finally:
        os.unlink(path)
        os.unlink(lock)


main()

; Program, data EEPROM, user ID and configuration of a 16F877A, one of each kind.
        processor 16f877a
        __config 0x3F72
        org 0
        movlw 0x41
        movwf 0x20
        goto $
        org 0x2000
        dw 1, 2, 3, 4
        org 0x2100
        de "AB", 7
        end

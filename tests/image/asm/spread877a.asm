; Code in all four program pages of the part, the last word included.
; EEPROM orgs stay at even offsets: gpasm puts DE data at byte address 0x4200 + offset,
; and an odd one would split a word into one-byte records.
        list    p=16F877A
        include "p16f877a.inc"
        __CONFIG _CP_OFF & _WDT_OFF & _HS_OSC & _PWRTE_ON & _LVP_OFF & _BOREN_ON & _CPD_OFF & _WRT_OFF & _DEBUG_OFF
        __IDLOCS 0x0F1E
        org     0
        pagesel far
        goto    far
        org     0x0800
        nop
        org     0x1000
far     movlw   0x3F
        movwf   PORTB
        goto    $
        org     0x1FF8
        dt      1, 2, 3, 4, 5, 6, 7, 8
        org     0x2100
        de      1, 2, 3, 4, 5, 6, 7, 8, 9
        org     0x21FE
        de      0xEE
        end

; Blinks PORTB of a 16F877A; has code, a configuration word, EEPROM data and user IDs, so a
; round trip through the programmer touches every area.
        list    p=16f877a
        #include <p16f877a.inc>
        __config _CP_OFF & _WDT_OFF & _PWRTE_ON & _HS_OSC & _LVP_OFF
        __idlocs 0x1234

        org     0x0000
        goto    main
        org     0x0004
main:   bsf     STATUS, RP0
        clrf    TRISB
        bcf     STATUS, RP0
loop:   movlw   0x55
        movwf   PORTB
        decfsz  0x20, f
        goto    loop
        comf    PORTB, f
        goto    loop

        org     0x1FF0          ; the last page, so the whole program memory is used
        retlw   0x42

        org     0x2100
        de      "Tesvo", 0x01, 0xFF
        end
